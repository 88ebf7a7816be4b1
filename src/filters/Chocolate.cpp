// Chocolate-bar and cylinder mosaics: brick-laid blocks of a × b pixels, each band of
// blocks shifted against the previous one by 1 / g of a block. Every block is read once
// for its mean and drawn completely before the next one; pixels outside the picture are
// skipped. Coordinates are formed in 64 bits so that no width, length or depth overflows.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

struct Block {
    int64_t x0, y0;   // lower left corner, possibly outside the picture
};

// The block's pixels inside the picture: columns [x0, x1), rows [y0, y1).
struct Clip {
    int x0, x1, y0, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip clipRect(const CQvImage& image, int64_t x0, int64_t x1, int64_t y0, int64_t y1)
{
    return Clip{static_cast<int>(std::clamp<int64_t>(x0, 0, image.width)),
                static_cast<int>(std::clamp<int64_t>(x1, 0, image.width)),
                static_cast<int>(std::clamp<int64_t>(y0, 0, image.height)),
                static_cast<int>(std::clamp<int64_t>(y1, 0, image.height))};
}

// Channel sums (blue, green, red) of the base over a clipped rectangle.
std::array<int64_t, 3> sums(const CQvImage& image, const Clip& c)
{
    std::array<int64_t, 3> s{0, 0, 0};
    const size_t stride = image.Stride();
    for (int y = c.y0; y < c.y1; ++y) {
        const uint8_t* p = image.basePixels + size_t(y) * stride + size_t(c.x0) * 3;
        uint64_t b = 0, g = 0, r = 0;
        for (int x = c.x0; x < c.x1; ++x, p += 3) {
            b += p[0];
            g += p[1];
            r += p[2];
        }
        s[0] += b;
        s[1] += g;
        s[2] += r;
    }
    return s;
}

using Bgr = std::array<uint8_t, 3>;

void fill(CQvImage& image, int64_t x0, int64_t x1, int64_t y0, int64_t y1, const Bgr& colour)
{
    const Clip c = clipRect(image, x0, x1, y0, y1);
    if (c.empty())
        return;
    const size_t stride = image.Stride();
    for (int y = c.y0; y < c.y1; ++y) {
        uint8_t* out = image.pixels + size_t(y) * stride + size_t(c.x0) * 3;
        for (int x = c.x0; x < c.x1; ++x, out += 3) {
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
        }
    }
}

// Light and shade are 16-bit values: the sum with the mean wraps to 16 bits, then clamps.
Bgr offsetColour(const std::array<int, 3>& mean, int16_t offset, bool subtract)
{
    Bgr c{};
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t sum = subtract ? uint32_t(mean[i]) - uint32_t(int(offset)) : uint32_t(mean[i]) + uint32_t(int(offset));
        c[i] = core::byteFromInt(static_cast<int16_t>(static_cast<uint16_t>(sum)));
    }
    return c;
}

// A bar in its mean colour, lit on its left strip and top bevel, shaded on its right strip
// (d + 1 columns) and bottom bevel, each step overwriting the earlier ones.
void drawChocolate(CQvImage& image, const Block& block, int64_t a, int64_t b, int64_t d, int16_t light,
                   int16_t shade)
{
    const Clip inside = clipRect(image, block.x0, block.x0 + a, block.y0, block.y0 + b);
    if (inside.empty())
        return;
    const std::array<int64_t, 3> s = sums(image, inside);
    const int64_t n = int64_t(inside.x1 - inside.x0) * int64_t(inside.y1 - inside.y0);
    const std::array<int, 3> mean{int(s[0] / n), int(s[1] / n), int(s[2] / n)};
    const Bgr flat{uint8_t(mean[0]), uint8_t(mean[1]), uint8_t(mean[2])};
    const Bgr lit = offsetColour(mean, light, false);
    const Bgr shaded = offsetColour(mean, shade, true);
    const int64_t x0 = block.x0, y0 = block.y0;

    fill(image, x0, x0 + a, y0, y0 + b, flat);
    fill(image, x0, x0 + d, y0, y0 + b, lit);
    fill(image, x0 + a - d - 1, x0 + a, y0, y0 + b, shaded);
    // The bevels, one row per t; only rows inside the picture and t where a row still has
    // columns are visited, so a depth far beyond the block costs no more than the picture.
    const int64_t tEnd = std::min(d, a);
    for (int64_t t = std::max<int64_t>(0, -y0); t < tEnd && y0 + t < image.height; ++t)
        fill(image, x0 + t, x0 + a, y0 + t, y0 + t + 1, shaded);
    for (int64_t t = std::max<int64_t>(0, y0 + b - image.height); t < tEnd && y0 + b - 1 - t >= 0; ++t)
        fill(image, x0, x0 + a - 1 - t, y0 + b - 1 - t, y0 + b - t, lit);
}

// A block shaded like a cylinder: light + mean − E × shade per channel, where E is the
// distance of the row (direction 0) or column from the block's middle.
void drawCylinder(CQvImage& image, const Block& block, int64_t a, int64_t b, double light, double shade,
                  uint8_t direction)
{
    const Clip inside = clipRect(image, block.x0, block.x0 + a, block.y0, block.y0 + b);
    if (inside.empty())
        return;
    const std::array<int64_t, 3> s = sums(image, inside);
    const double n = double(int64_t(inside.x1 - inside.x0) * int64_t(inside.y1 - inside.y0));
    const double mean[3] = {double(s[0]) / n, double(s[1]) / n, double(s[2]) / n};
    const auto colourAt = [&](int64_t e) {
        const double ed = double(e);
        return Bgr{core::byteFromReal(light + mean[0] - ed * shade), core::byteFromReal(light + mean[1] - ed * shade),
                   core::byteFromReal(light + mean[2] - ed * shade)};
    };
    const size_t stride = image.Stride();
    for (int y = inside.y0; y < inside.y1; ++y) {
        uint8_t* out = image.pixels + size_t(y) * stride + size_t(inside.x0) * 3;
        if (direction == 0) {
            const Bgr c = colourAt(std::abs((int64_t(y) - block.y0) - b / 2));
            for (int x = inside.x0; x < inside.x1; ++x, out += 3) {
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            }
        } else {
            for (int x = inside.x0; x < inside.x1; ++x, out += 3) {
                const Bgr c = colourAt(std::abs((int64_t(x) - block.x0) - a / 2));
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            }
        }
    }
}

// Bands of blocks along rows (blocks side by side, bands stacked upward) or along columns.
// Each band advances the progress by `progress`; `extra` bands and blocks start before the
// picture's far edge plus one block (the cylinders) or before the edge itself (the bars).
struct Grid {
    bool columns;       // bands are columns of blocks
    bool extra;         // bands and blocks run up to the edge plus one block
    bool divideProduct; // stagger (k mod g) × a / g instead of (k mod g) × (a / g)
};

template <class Draw>
void layBlocks(CQvImage& image, int a, int b, int g, const Grid& grid, int progress, Draw draw)
{
    const int64_t bandStep = grid.columns ? a : b;
    const int64_t blockStep = grid.columns ? b : a;
    const int64_t bandLimit = (grid.columns ? int64_t(image.width) : int64_t(image.height)) + (grid.extra ? bandStep : 0);
    const int64_t blockLimit =
        (grid.columns ? int64_t(image.height) : int64_t(image.width)) + (grid.extra ? blockStep : 0);
    for (int64_t band = 0; band < bandLimit; band += bandStep) {
        core::RowStep step(progress);
        const int64_t k = band / bandStep;
        const int64_t shift = grid.divideProduct ? ((k % g) * blockStep) / g : (k % g) * (blockStep / g);
        for (int64_t pos = -shift; pos < blockLimit; pos += blockStep)
            draw(grid.columns ? Block{band, pos} : Block{pos, band});
    }
}

} // namespace

void CQvImage::ChocolateMosaic(int blockWidth, int length, int depth, int16_t light, int16_t shade, int feed)
{
    if (blockWidth < 1 || length < 1 || feed < 1)
        return;
    EnsurePixels();
    layBlocks(*this, blockWidth, length, feed, Grid{false, false, false}, length,
              [&](const Block& block) { drawChocolate(*this, block, blockWidth, length, depth, light, shade); });
}

void CQvImage::ChocolateMosaicVertical(int blockWidth, int length, int depth, int16_t light, int16_t shade, int feed)
{
    if (blockWidth < 1 || length < 1 || feed < 1)
        return;
    EnsurePixels();
    const int progress = width > 0 ? core::truncToInt(double(blockWidth) * double(height) / double(width)) : 0;
    layBlocks(*this, blockWidth, length, feed, Grid{true, false, false}, progress,
              [&](const Block& block) { drawChocolate(*this, block, blockWidth, length, depth, light, shade); });
}

void CQvImage::CylinderMosaic(int blockWidth, int length, double light, double shade, uint8_t direction, int feed)
{
    if (blockWidth < 1 || length < 1 || feed < 1)
        return;
    EnsurePixels();
    layBlocks(*this, blockWidth, length, feed, Grid{false, true, true}, length, [&](const Block& block) {
        drawCylinder(*this, block, blockWidth, length, light, shade, direction);
    });
}

void CQvImage::CylinderMosaicAlt(int blockWidth, int length, double light, double shade, uint8_t direction, int feed)
{
    if (blockWidth < 1 || length < 1 || feed < 1)
        return;
    EnsurePixels();
    // height / (width / a) in reals; a picture narrower than one block steps by its height.
    const int blocksAcross = width / blockWidth;
    const int progress = blocksAcross > 0 ? core::truncToInt(double(height) / double(blocksAcross)) : height;
    layBlocks(*this, blockWidth, length, feed, Grid{true, true, false}, progress, [&](const Block& block) {
        drawCylinder(*this, block, blockWidth, length, light, shade, direction);
    });
}
