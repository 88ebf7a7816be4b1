#pragma once
// Builders of the convolution kernels that the filters, their commands and their dialogs
// pass to the convolution methods: square tables of signed 16-bit weights, row by row,
// with the divisor they are applied with.
#include <cstdint>
#include <vector>

namespace core {

struct SquareKernel {
    int size = 0;                  // the kernel is size × size; 0 for no kernel
    int divisor = 0;               // the weights' sum, applied as the divisor
    std::vector<int16_t> weights;  // size × size, row by row
};

// The cone of radius 1 .. 5: side 2 × radius + 1, the weight at offset (dx, dy) from the
// centre the integer nearest to 8 − √(dx² + dy²) (never a tie: no square root of an integer
// ends in one half), divisor the weights' sum (64, 156, 264, 376, 472). Symmetric in both
// axes, so the order of its rows against picture rows does not matter. The 11 × 11 cone of
// radius 5 (centre 8, corners 1) blurs the compound glows. Any other radius gives no kernel.
SquareKernel coneKernel(int radius);

} // namespace core
