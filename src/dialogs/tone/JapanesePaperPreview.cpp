#include "dialogs/tone/JapanesePaperPreview.h"

#include "edge/PreviewRoutines.h"
#include "filters/RankSamples.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace preview::washi {

void WashiPreview(const Buffer& source, Buffer& target, int radius, int rank, int roughness, int w, int h,
                  Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    Buffer sprayed(w, h);
    edge::ScatterPreview(source, sprayed, roughness, w, h);

    const int64_t side = 2 * int64_t(radius) + 1;
    const bool ranked = radius >= 0 && rank >= 0 && (side > 46341 || side * side > rank);
    if (!ranked) {
        for (int y = 0; y < h; ++y)
            std::memcpy(target.pixel(0, y), sprayed.pixel(0, y), size_t(w) * 3);
        return;
    }
    // The window's values of each channel, gathered and sorted ascending.
    const size_t n = size_t(side * side);
    std::vector<uint8_t> values(3 * n);
    uint8_t* blue = values.data();
    uint8_t* green = blue + n;
    uint8_t* red = green + n;
    const int64_t r = radius;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x - r >= 0 && x + r < w && y - r >= 0 && y + r < h;
            size_t s = 0;
            for (int64_t i = -r; i <= r; ++i)
                for (int64_t j = -r; j <= r; ++j, ++s) {
                    const uint8_t* p = sprayed.pixel(x, y);
                    if (inside)
                        p = sprayed.pixel(int(x + j), int(y + i));
                    else if (const auto at = filters::reflectedSample(x, y, j, i, w, h))
                        p = sprayed.pixel(at->x, at->y);
                    blue[s] = p[0];
                    green[s] = p[1];
                    red[s] = p[2];
                }
            filters::sortChannels(blue, green, red, n);
            uint8_t* d = target.pixel(x, y);
            d[0] = blue[rank];
            d[1] = green[rank];
            d[2] = red[rank];
        }
}

} // namespace preview::washi
