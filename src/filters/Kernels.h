#pragma once
// Builders of the convolution kernels that the filters, their commands and their dialogs
// pass to the convolution methods: square tables of signed 16-bit weights, row by row,
// with the divisor they are applied with. A command and the preview of its dialog take
// their kernel from the same builder, so the preview shows the filter the command runs.
#include "edge/DirectionalKernel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {

struct SquareKernel {
    int size = 0;                  // the kernel is size × size; 0 for no kernel
    int divisor = 0;               // applied as the divisor: the weights' sum unless a builder says otherwise
    std::vector<int16_t> weights;  // size × size, row by row
};

// The cone of radius 1 .. 5: side 2 × radius + 1, the weight at offset (dx, dy) from the
// centre the integer nearest to 8 − √(dx² + dy²) (never a tie: no square root of an integer
// ends in one half), divisor the weights' sum (64, 156, 264, 376, 472). Symmetric in both
// axes, so the order of its rows against picture rows does not matter. The 11 × 11 cone of
// radius 5 (centre 8, corners 1) blurs the compound glows; the cones of radius 1 .. 5 are
// also the blur of levels 1 .. 5 and the unsharp mask's blur. Any other radius gives no
// kernel.
SquareKernel coneKernel(int radius);

// The disc of radius √17: 9 × 9, weight 1 at every offset (dx, dy) with dx² + dy² ≤ 17,
// else 0, so the rows hold 3, 5, 7, 9, 9, 9, 7, 5, 3 ones centred on the middle column;
// divisor 57, their count. Symmetric, so the row order does not matter.
SquareKernel discKernel();

// The sharpen kernel of level 1 .. 5: 3 × 3, −1 around a centre of 14 − level, divisor
// 6 − level (the weights' sum: 5 at level 1 down to 1 at level 5). Any other level gives
// no kernel.
SquareKernel sharpenKernel(int level);

// The flowing blur's line of angle step 1 .. 9: 11 × 11, eleven taps on the line through
// the centre at (step − 1) × 22.5° counter-clockwise from the rightward horizontal as the
// picture is seen (steps 1 and 9 are both horizontal), weighted 8 − |t| along the line
// (t = −5 .. 5, 3 at the ends, 8 in the centre), divisor 58. Up to 45° from the horizontal
// the line takes, for each dx, the dy nearest to dx × tan θ; steeper, for each dy, the dx
// nearest to dy × cot θ. The order puts row 0 at the bottom of the window (the picture's
// buffers) or at its top (preview crops), so both draw the same line on the screen. Any
// other step gives no kernel.
SquareKernel lineKernel(int step, edge::RowOrder order);

// The directional shake of direction 0 .. 5: 11 × 11, weight 1 at the taps five pixels
// from the centre, dx to the right and dy up as the picture is seen:
//   0 (−5, 0), (5, 0)        divisor 2, horizontal
//   1 (0, −5), (0, 5)        divisor 2, vertical
//   2 (−5, −5), (5, 5)       divisor 2, the diagonal rising to the right
//   3 (5, −5), (−5, 5)       divisor 2, the diagonal rising to the left
//   4 the four (±5, ±5)      divisor 4
//   5 the four (0, ±5), (±5, 0)   divisor 4
// The order as for lineKernel, so a preview and the command average the same neighbours.
// Any other direction gives no kernel.
SquareKernel shakeKernel(int direction, edge::RowOrder order);

// The custom filter's 11 × 11 table from its grid of weights, row by row from the top as
// the user types them, each narrowed to 16 bits (wrapping), divisor the coefficient as it
// is. Top-down keeps the grid's rows; bottom-up makes grid row 10 − t table row t, so the
// top grid row weights the row above the pixel in both.
SquareKernel customKernel(const std::array<int, 121>& weights, int coefficient, edge::RowOrder order);

// The fixed kernels of the older outline and mesh commands. Offsets (dx, dy) with dy up as
// the picture is seen; row 0 is the window's lowest row, as CQvImage::Convolve reads it.
// Their divisors are their own, not the weights' sum: the ring and the corner kernel sum to
// 0, and a divisor of 0 would convolve nothing.

// 7 × 7: −1 on the 24 cells of the outer ring (|dx| = 3 or |dy| = 3), 24 at the centre;
// divisor 1. A flat colour becomes black.
SquareKernel ringKernel();
// 11 × 11: 1 on both diagonals, (t, t) and (t, −t) for t = −5 .. 5 (21 cells); divisor 21.
// Its commands pass divisors of their own (10 or 21).
SquareKernel xKernel();
// 11 × 11: −1 at dx = −5 and +1 at dx = +5 for every dy; divisor 1.
SquareKernel columnDifferenceKernel();
// 7 × 7: the first 49 weights of the column-difference table in row order, read as a 7 × 7
// table; divisor 1.
SquareKernel rereadKernel();
// 7 × 7: +1 at the four corners (±3, ±3), −4 at the centre; divisor 1.
SquareKernel cornerKernel();

} // namespace core
