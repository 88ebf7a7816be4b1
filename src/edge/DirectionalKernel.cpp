#include "edge/DirectionalKernel.h"

namespace edge {
namespace {

// The step toward the named side on screen, as (right, up); the centre has none.
struct ScreenStep {
    int right, up;
};

constexpr ScreenStep kSteps[9] = {
    {-1, +1},   // upper left
    {0, +1},    // up
    {+1, +1},   // upper right
    {-1, 0},    // left
    {0, 0},     // centre
    {+1, 0},    // right
    {-1, -1},   // lower left
    {0, -1},    // down
    {+1, -1},   // lower right
};

} // namespace

std::optional<DirectionalKernel> BuildDirectionalKernel(int direction, int sensitivity, int strength, RowOrder order)
{
    if (direction < 0 || direction > 8 || direction == Centre)
        return std::nullopt;
    if (sensitivity < 1 || sensitivity > 5 || strength < 1 || strength > sensitivity)
        return std::nullopt;

    const ScreenStep u = kSteps[direction];
    // In the array: columns run right as on screen; rows run up the picture bottom-up and
    // down it top-down.
    const int ar = order == RowOrder::BottomUp ? u.up : -u.up;
    const int ac = u.right;

    DirectionalKernel kernel;
    const int s = sensitivity;
    kernel.n = 2 * s + 1;
    kernel.divisor = 1;
    const int c = s;
    for (int k = s; k > s - strength; --k) {
        kernel.weights[size_t((c + k * ar) * kernel.n + (c + k * ac))] = +1;
        kernel.weights[size_t((c - k * ar) * kernel.n + (c - k * ac))] = -1;
    }
    return kernel;
}

} // namespace edge
