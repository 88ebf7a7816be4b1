#include "dialogs/effects/PaintingPreview.h"

#include "filters/RankSamples.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace preview::painting {

void PreviewRankFilter(const Buffer& source, Buffer& target, int r, int k, int w, int h, Progress* progress)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    // (2r + 1)² needs 64 bits; a side above 46341 already exceeds every int rank.
    const int64_t side = 2 * int64_t(r) + 1;
    const bool ranked = r >= 0 && k >= 0 && (side > 46341 || side * side > k);
    if (!ranked) {
        if (&source != &target)
            for (int y = 0; y < h; ++y)
                std::memcpy(target.pixel(0, y), source.pixel(0, y), size_t(w) * 3);
        return;
    }
    // The results go to a copy first, so that a routine run in place reads only the
    // unprocessed region.
    const Buffer* from = &source;
    Buffer copy;
    if (&source == &target) {
        copy = source;
        from = &copy;
    }
    // A window larger than the region repeats the region's pixels; k still indexes it.
    const size_t n = size_t(side * side);
    std::vector<uint8_t> values(3 * n);
    uint8_t* blue = values.data();
    uint8_t* green = blue + n;
    uint8_t* red = green + n;
    const int64_t radius = r;
    if (progress)
        progress->setRange(0, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inside = x - radius >= 0 && x + radius < w && y - radius >= 0 && y + radius < h;
            size_t s = 0;
            for (int64_t u = -radius; u <= radius; ++u)
                for (int64_t v = -radius; v <= radius; ++v, ++s) {
                    const uint8_t* p;
                    if (inside)
                        p = from->pixel(int(x + u), int(y + v));
                    else if (const auto at = filters::reflectedSample(x, y, u, v, w, h))
                        p = from->pixel(at->x, at->y);
                    else
                        p = from->pixel(x, y);
                    blue[s] = p[0];
                    green[s] = p[1];
                    red[s] = p[2];
                }
            filters::sortChannels(blue, green, red, n);
            uint8_t* d = target.pixel(x, y);
            d[0] = blue[k];
            d[1] = green[k];
            d[2] = red[k];
        }
        if (progress)
            progress->setPos(y + 1);
    }
}

} // namespace preview::painting
