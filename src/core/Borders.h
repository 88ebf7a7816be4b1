#pragma once
// The three border rules of the filters:
// - mirroring: core::mirrorIndex (Numeric.h), -i → i and (n-1)+i → (n-1)-i;
// - leaving the border: the pixel is not written and keeps what pixels held (inPicture);
// - opposite offset: oppositeOffsetSource below.
#include "core/Numeric.h"

#include <cstdint>
#include <optional>

namespace core {

struct PixelPos {
    int y, x;
    constexpr bool operator==(const PixelPos&) const = default;
};

inline constexpr bool inPicture(int64_t y, int64_t x, int width, int height)
{
    return y >= 0 && y < height && x >= 0 && x < width;
}

// For a pixel (y, x) and a random offset (dy, dx), both drawn before this test (row
// offset first), the source is the first of (y+dy, x+dx), (y-dy, x+dx), (y+dy, x-dx),
// (y-dy, x-dx) inside the picture; none means the pixel is not written.
inline std::optional<PixelPos> oppositeOffsetSource(int y, int x, int dy, int dx, int width, int height)
{
    const int64_t y0 = y, x0 = x, oy = dy, ox = dx;
    const int64_t ys[4] = {y0 + oy, y0 - oy, y0 + oy, y0 - oy};
    const int64_t xs[4] = {x0 + ox, x0 + ox, x0 - ox, x0 - ox};
    for (int k = 0; k < 4; ++k)
        if (inPicture(ys[k], xs[k], width, height))
            return PixelPos{static_cast<int>(ys[k]), static_cast<int>(xs[k])};
    return std::nullopt;
}

} // namespace core
