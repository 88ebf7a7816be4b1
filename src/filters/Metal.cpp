// The metal tone curve filters: every channel goes through the metallic tone table of the
// strength (filters/MetalTone.h), from the picture's colours, from its grey, or mixed.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/MetalTone.h"

#include <cstdint>
#include <vector>

namespace {

// Every channel of pixels becomes the table's entry for the same channel of basePixels,
// one row step per row.
void mapThroughTable(CQvImage& image, const core::MetalToneTable& table)
{
    const size_t stride = image.Stride();
    const size_t rowBytes = size_t(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (size_t i = 0; i < rowBytes; ++i)
            out[i] = table[in[i]];
    }
}

} // namespace

void CQvImage::MetalGray(int strength)
{
    if (!HasBase())
        return;
    EnsurePixels();
    const size_t stride = Stride();
    // The grey pass writes into the base and leaves it grey, as the effect is defined.
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        uint8_t* p = basePixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            const uint8_t g = core::metalGrey(p[0], p[1], p[2]);
            p[0] = g;
            p[1] = g;
            p[2] = g;
        }
    }
    mapThroughTable(*this, core::metalToneTable(strength));
}

void CQvImage::MetalColor(int strength)
{
    if (!HasBase())
        return;
    EnsurePixels();
    mapThroughTable(*this, core::metalToneTable(strength));
}

void CQvImage::Illustration(int strength, int weight)
{
    if (!HasBase())
        return;
    EnsurePixels();
    const size_t stride = Stride();
    const size_t w = size_t(width);

    // Grey pass. The base keeps the colours; each grey waits in the blue byte of its pixel
    // in pixels, which the mapping pass reads before it writes that pixel.
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* p = basePixels + size_t(y) * stride;
        uint8_t* g = pixels + size_t(y) * stride;
        for (size_t x = 0; x < w; ++x, p += 3, g += 3)
            g[0] = core::metalGrey(p[0], p[1], p[2]);
    }

    // The mix as a function of (grey, channel), one table for the whole picture.
    const std::vector<uint8_t> mix = core::illustrationMixTable(strength, weight);

    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (size_t x = 0; x < w; ++x, in += 3, out += 3) {
            const uint8_t* row = mix.data() + size_t(out[0]) * 256;
            out[0] = row[in[0]];
            out[1] = row[in[1]];
            out[2] = row[in[2]];
        }
    }
}
