#pragma once
// The edge band of the raised button that a pixel lies in, shared by the button filter and
// its preview. Positions are x from the left and y from the bottom of a width × height
// picture. The left and bottom bands are a pixels wide, the right and top a − 1 (their
// distances width − x and height − y count from 1). Each corner square is split along its
// diagonal, the squares tested bottom-left, top-right, top-left, bottom-right, so where
// they overlap the earlier one decides.
#include <algorithm>
#include <cstdint>

namespace core {

struct ButtonBands {
    bool left, right, bottom, top;
};

inline ButtonBands buttonBandsAt(int64_t a, int64_t x, int64_t y, int64_t width, int64_t height)
{
    return ButtonBands{x < a, width - x < a, y < a, height - y < a};
}

// The left band adds `side`, the right subtracts it; the top adds `topBottom`, the bottom
// subtracts it; outside the bands 0.
inline int64_t buttonOffset(const ButtonBands& in, int64_t x, int64_t y, int64_t width, int64_t height,
                            int64_t side, int64_t topBottom)
{
    const int64_t wx = width - x, hy = height - y;
    if (in.left && in.bottom)
        return x < y || (x == 0 && y == 0) ? side : -topBottom;
    if (in.right && in.top)
        return wx < hy ? -side : topBottom;
    if (in.left && in.top)
        return x < hy ? side : topBottom;
    if (in.right && in.bottom)
        return wx < y ? -side : -topBottom;
    if (in.left)
        return side;
    if (in.top)
        return topBottom;
    if (in.bottom)
        return -topBottom;
    if (in.right)
        return -side;
    return 0;
}

// The offset clamped to ±256: every byte plus it clamps to the same 0..255 as with the full
// offset, and no sum can overflow.
inline int buttonOffsetAt(int64_t a, int64_t x, int64_t y, int64_t width, int64_t height, int64_t side,
                          int64_t topBottom)
{
    const int64_t offset = buttonOffset(buttonBandsAt(a, x, y, width, height), x, y, width, height, side, topBottom);
    return int(std::clamp<int64_t>(offset, -256, 256));
}

} // namespace core
