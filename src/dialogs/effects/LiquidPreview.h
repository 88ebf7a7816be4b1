#pragma once
// Previews of the liquid dialog, on the preview interface of dialogs/PreviewBuffer.h: the
// w × h region at the top-left of the buffers, row 0 the region's top row, cut to both
// buffers. Neither reports progress.
#include "dialogs/PreviewBuffer.h"

namespace preview::liquid {

// Molten metal: `softness` in-place passes of the 11 × 11 cone (divisor 472) from the
// region's top row down, each smoothed pixel seen by the ones after it, then every pixel
// through the metallic tone table of `strength`, turned grey first when `grey` is set.
// Only the region's own pixels enter the sums, and only pixels at least 5 from every edge
// are smoothed and mapped: the 5-pixel margin shows white, so a region narrower or lower
// than 11 pixels is all white. The command smooths the whole picture from its bottom row
// up with mirrored borders instead, so the two agree away from the region's edges only.
// A softness outside 1..5 writes the region unchanged.
void PreviewMoltenMetal(const Buffer& source, Buffer& target, bool grey, int softness, int strength, int w, int h,
                        Progress* progress = nullptr);

// Illustration: every channel v of a pixel becomes (weight × L[grey] + (255 − weight) × v)
// / 255, L the metallic tone table of `strength` and grey the pixel's own; the same bytes
// as CQvImage::Illustration(strength, weight) gives for the region's pixels.
void PreviewIllustration(const Buffer& source, Buffer& target, int strength, int weight, int w, int h,
                         Progress* progress = nullptr);

} // namespace preview::liquid
