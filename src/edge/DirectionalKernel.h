#pragma once
// Directional difference kernels: the edge finder of the outline, ink and sketch effects.
//
// A kernel for a direction (one of eight sides), a sensitivity s (1 to 5) and a strength t
// (1 to s) adds the values at distances s − t + 1 .. s toward the named side and subtracts
// those at the same distances toward the opposite side. The convolutions that receive it
// multiply weight (r, c) with the pixel d − r rows and d − c columns before the centre in
// their own row order, without flipping, so the kernel is laid out for that order: bottom-up
// for the picture's buffers, top-down for preview crops. Either way it marks the same edges
// of the picture as the user sees it.
#include <array>
#include <cstdint>
#include <optional>

namespace edge {

// Row 0 of the buffers the kernel will meet: the picture's bottom row or the crop's top row.
enum class RowOrder { BottomUp, TopDown };

// The direction indices, in the order of the dialogs' direction radios.
enum Direction : int {
    UpperLeft = 0,
    Up = 1,
    UpperRight = 2,
    Left = 3,
    Centre = 4,   // the hidden radio: no kernel
    Right = 5,
    LowerLeft = 6,
    Down = 7,
    LowerRight = 8,
};

struct DirectionalKernel {
    static constexpr int kMaxSide = 11;

    int n = 0;   // side, 2s + 1
    // n × n weights row by row (row stride n), the rest of the array 0; only −1, 0 and +1.
    std::array<int16_t, kMaxSide * kMaxSide> weights{};
    int divisor = 1;

    const int16_t* data() const { return weights.data(); }
    int16_t at(int row, int column) const { return weights[size_t(row) * size_t(n) + size_t(column)]; }
    bool operator==(const DirectionalKernel&) const = default;
};

// The kernel of a direction index (0..8 as above), sensitivity s and strength t, or none for
// the centre, an index outside 0..8, s outside 1..5 or t outside 1..s. Reports nothing.
std::optional<DirectionalKernel> BuildDirectionalKernel(int direction, int sensitivity, int strength, RowOrder order);

} // namespace edge
