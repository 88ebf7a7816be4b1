#pragma once
// The mean colour of a picture buffer, as the average-colour operations take it: each
// channel summed in 64 bits over all pixels and divided by width × height, truncated.
#include <cstddef>
#include <cstdint>

namespace core {

struct MeanColor {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Rows of blue, green, red bytes `stride` apart; an empty picture has the mean 0.
inline MeanColor meanColor(const uint8_t* buffer, int width, int height, size_t stride)
{
    if (!buffer || width <= 0 || height <= 0)
        return {};
    uint64_t sums[3] = {0, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = buffer + size_t(y) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            sums[0] += p[0];
            sums[1] += p[1];
            sums[2] += p[2];
        }
    }
    const uint64_t count = uint64_t(width) * uint64_t(height);
    return MeanColor{int(sums[2] / count), int(sums[1] / count), int(sums[0] / count)};
}

} // namespace core
