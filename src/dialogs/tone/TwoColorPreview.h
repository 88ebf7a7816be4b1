#pragma once
// Previews of the two-colour dialog: the two-colour filter, the two-colour gradations on a
// white or a black base and the fade-outs, over the scaled whole picture in the pane.
// Arguments follow dialogs/PreviewBuffer.h; each routine writes the w × h pixels of
// `target`. Colours are colour references (red in the low byte); colour 1 is the first
// colour, colour 2 the second.
//
// Positions are pane pixels with y counted from the top, so the far corners that the
// gradation and fade methods place at their last column and row lie at the pane's width
// and height here. Y is the luma (0.11 B + 0.59 G) + 0.30 R, not rounded.
//
// The gradations mix the colours with a weight a for colour 1 and b for colour 2 and a
// divisor D, m = (c1 × a + c2 × b) / D per channel:
//   - linear (t the column or row, n the pane's width or height): a = bias × (n − 1 − t),
//     b = (1 − bias) × t, D = a + b truncated to a whole number; colour 1 at the left (top);
//   - distance from the centre (px, py), t = d / bias: a = M − t, b = t, D = M, where M is
//     the largest distance from the centre to the pane's corner pixels (the circle's
//     truncated), or to its edge columns or rows for the sides and up-down pairs; colour 1
//     at the centre, colour 2 at M × bias and held there by the clamp beyond.
// Black base: m × Y / 255, so black stays black. White base: the colours and the luma are
// complemented, 255 − m′ × (255 − Y) / 255, so white stays white.
// Every channel is clamped (above 255 → 255, not at least 0, NaN included → 0) and
// truncated; a divisor of 0 gives +∞ or NaN, so such a line comes out white or black.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::two_color {

// (c1 × Y + c2 × (255 − Y)) / 255, truncated: bright pixels take colour 1, dark ones colour
// 2; the bytes of CQvImage::TwoColorFilter.
void PreviewTwoColor(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int w, int h,
                     Progress* progress = nullptr);

// Linear gradations: colour 1 at the left (top) edge, colour 2 at the right (bottom).
void PreviewLeftRightWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress* progress = nullptr);
void PreviewLeftRightBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress* progress = nullptr);
void PreviewTopBottomWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress* progress = nullptr);
void PreviewTopBottomBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress* progress = nullptr);

// Gradations by distance from (px, py): the straight-line distance (circle), the column's
// distance (centre-sides), the row's (centre-up-down) or the larger of both (corner).
void PreviewCircleWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress* progress = nullptr);
void PreviewCircleBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress* progress = nullptr);
void PreviewCenterSidesWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                             double bias, int w, int h, Progress* progress = nullptr);
void PreviewCenterSidesBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                             double bias, int w, int h, Progress* progress = nullptr);
void PreviewCenterUpDownWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px,
                              int py, double bias, int w, int h, Progress* progress = nullptr);
void PreviewCenterUpDownBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px,
                              int py, double bias, int w, int h, Progress* progress = nullptr);
void PreviewCornerWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress* progress = nullptr);
void PreviewCornerBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress* progress = nullptr);

// Fade-outs of the picture p into colour 2, with the linear weights: right and down give
// (p × a + c2 × b) / D (picture at the left or top), left and up (p × b + c2 × a) / D
// (colour 2 at the left or top).
void PreviewFadeRight(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h,
                      Progress* progress = nullptr);
void PreviewFadeDown(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h,
                     Progress* progress = nullptr);
void PreviewFadeLeft(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h,
                     Progress* progress = nullptr);
void PreviewFadeUp(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h,
                   Progress* progress = nullptr);
// (p × (M − t) + c2 × t) / M with the circle's distance: the picture at the centre.
void PreviewFadeCircle(const Buffer& source, Buffer& target, uint32_t color2, int px, int py, double bias, int w,
                       int h, Progress* progress = nullptr);

} // namespace preview::two_color
