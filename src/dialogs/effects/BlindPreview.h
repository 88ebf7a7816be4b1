#pragma once
// Previews of the blinds: the ramp of filters/BlindRamp.h added within bands measured from
// the region's own edges. Arguments follow dialogs/PreviewBuffer.h; each writes the w × h
// pixels of `target`. Band width a, light factor k (the slider's position × 0.1).
//
// Positions t: horizontal y (the ramp grows downward), vertical x (to the right), left
// diagonal x + (h − 1 − y), right diagonal (w − 1 − x) + (h − 1 − y). The filters count
// from the picture's edges instead, so the bands sit where the result's do only when the
// region's offset from those edges is a multiple of a; at column 0, bottom row 0 the
// vertical and left-diagonal previews equal the result. A width below 1 leaves the region
// unchanged; a ramp value beyond ±256 is limited to ±256, which gives the same bytes.
#include "dialogs/PreviewBuffer.h"

namespace preview::blind {

void PreviewHorizontal(const Buffer& source, Buffer& target, int a, double k, int w, int h,
                       Progress* progress = nullptr);
void PreviewVertical(const Buffer& source, Buffer& target, int a, double k, int w, int h,
                     Progress* progress = nullptr);
void PreviewLeftDiagonal(const Buffer& source, Buffer& target, int a, double k, int w, int h,
                         Progress* progress = nullptr);
void PreviewRightDiagonal(const Buffer& source, Buffer& target, int a, double k, int w, int h,
                          Progress* progress = nullptr);
// Vertical with k1, then horizontal with k2 on that result (each limited to 0..255).
void PreviewCross(const Buffer& source, Buffer& target, int a, double k1, double k2, int w, int h,
                  Progress* progress = nullptr);
// Left diagonal with k1, then right diagonal with k2 on that result.
void PreviewDiagonalCross(const Buffer& source, Buffer& target, int a, double k1, double k2, int w, int h,
                          Progress* progress = nullptr);

} // namespace preview::blind
