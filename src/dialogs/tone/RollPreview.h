#pragma once
// Previews of the roll dialog on the scaled whole picture. Arguments follow
// dialogs/PreviewBuffer.h, with w × h the scaled picture (not the pane); rows count from
// the top. None reports progress.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::roll {

// The picture wrapped round a vertical cylinder of radius F = trunc(w / 2π): 2F columns,
// column k showing source column (trunc(w·θ / 2π + 0.5) + trunc(c·f)) mod w at
// θ = acos(1 − k / F), each channel minus (F − F sin θ) / f × b, truncated and clamped.
// b and c are the roll command's shading and start for the full-size picture (f its
// scale). Columns from 2F on are not written; F = 0 writes nothing.
void PreviewRollHorizontal(const Buffer& source, Buffer& target, float f, double b, int c, int w, int h,
                           Progress* progress = nullptr);
// The same round a horizontal cylinder: 2F = 2 trunc(h / 2π) rows from the top.
void PreviewRollVertical(const Buffer& source, Buffer& target, float f, double b, int c, int w, int h,
                         Progress* progress = nullptr);

// A flat card turned by `angle` degrees (−89 .. 89) about its vertical centre line, shown
// without perspective: margins of the background colour (a colour reference, red in the
// low byte), the left half brightened and the right half darkened by (x / w) sin θ times
// the distance from the centre line (reversed for a negative angle or x). Writes all
// w × h pixels.
void PreviewTurnHorizontal(const Buffer& source, Buffer& target, double x, int angle, uint32_t color, int w, int h,
                           Progress* progress = nullptr);
// The same about the horizontal centre line: the upper half takes the added shade, the
// lower half the subtracted one, with x / h.
void PreviewTurnVertical(const Buffer& source, Buffer& target, double x, int angle, uint32_t color, int w, int h,
                         Progress* progress = nullptr);

} // namespace preview::roll
