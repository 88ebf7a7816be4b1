#pragma once
// What the rank filter shares with the glass and pyramid effects.
//
// The reflected sample: the sample at offset
// (dx, dy) from a centre pixel (x, y) is the first of (x + dx, y + dy), its reflection
// through the centre (x - dx, y - dy), the reflection of its column (x - dx, y + dy) and
// the reflection of its row (x + dx, y - dy) that lies inside the picture. Unlike the edge
// mirroring of the convolutions, the reflection is through the centre pixel. Positions are
// formed in 64 bits, so no centre or offset overflows.
#include "core/Borders.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace filters {

inline std::optional<core::PixelPos> reflectedSample(int64_t x, int64_t y, int64_t dx, int64_t dy, int width,
                                                     int height)
{
    const int64_t xs[4] = {x + dx, x - dx, x - dx, x + dx};
    const int64_t ys[4] = {y + dy, y - dy, y + dy, y - dy};
    for (int i = 0; i < 4; ++i)
        if (core::inPicture(ys[i], xs[i], width, height))
            return core::PixelPos{static_cast<int>(ys[i]), static_cast<int>(xs[i])};
    return std::nullopt;
}

// Sorts p[0 .. n - 1] ascending (the byte sort, for ranges of any length).
void sortBytes(uint8_t* p, size_t n);
// Sorts three buffers of n bytes each (the channels of one set of samples).
void sortChannels(uint8_t* blue, uint8_t* green, uint8_t* red, size_t n);

} // namespace filters
