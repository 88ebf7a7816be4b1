// One-ink and two-colour prints: each pixel becomes the dark or the light colour (or, with
// three levels, their mean) chosen by its luma (0.11 B + 0.59 G) + 0.30 R, by an ordered
// threshold matrix anchored at the bottom-left pixel or by error diffusion. A one-ink print
// is the two-colour print with the ink as the dark colour and white as the light one.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/ErrorDiffusion.h"

#include <cstdint>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

struct Bgr {
    uint8_t b, g, r;
};

Bgr fromRef(uint32_t ref)
{
    return Bgr{core::colorRefBlue(ref), core::colorRefGreen(ref), core::colorRefRed(ref)};
}

inline double lumaOf(const uint8_t* p) { return core::lumaBGR(p[2], p[1], p[0]); }

inline void put(uint8_t* out, const Bgr& c)
{
    out[0] = c.b;
    out[1] = c.g;
    out[2] = c.r;
}

bool canRun(const CQvImage& img)
{
    return img.basePixels && img.width > 0 && img.height > 0;
}

// The outer two rows and columns copied from two pixels further in, rows first. A picture
// of fewer than 4 rows gets no row copies, one of fewer than 4 columns no column copies.
void copyFrame(CQvImage& img)
{
    const int w = img.width;
    const int h = img.height;
    const size_t stride = img.Stride();
    const auto copy = [&](int tx, int ty, int sx, int sy) {
        const uint8_t* s = img.pixels + size_t(sy) * stride + size_t(sx) * 3;
        uint8_t* d = img.pixels + size_t(ty) * stride + size_t(tx) * 3;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    };
    if (h >= 4) {
        const int pairs[4][2] = {{0, 2}, {1, 3}, {h - 2, h - 4}, {h - 1, h - 3}};
        for (const auto& p : pairs)
            for (int x = 0; x < w; ++x)
                copy(x, p[0], x, p[1]);
    }
    if (w >= 4) {
        const int pairs[4][2] = {{0, 2}, {1, 3}, {w - 2, w - 4}, {w - 1, w - 3}};
        for (int y = 0; y < h; ++y)
            for (const auto& p : pairs)
                copy(p[0], y, p[1], y);
    }
}

void diffuse(CQvImage& img, uint32_t darkRef, uint32_t lightRef, bool threeLevels)
{
    if (!canRun(img))
        return;
    img.EnsurePixels();
    const Bgr dark = fromRef(darkRef);
    const Bgr light = fromRef(lightRef);
    const Bgr middle{uint8_t((dark.b + light.b) / 2), uint8_t((dark.g + light.g) / 2), uint8_t((dark.r + light.r) / 2)};
    const auto lumaOfColor = [](const Bgr& c) { return core::lumaBGR(c.r, c.g, c.b); };
    const double darkLuma = lumaOfColor(dark);
    const double lightLuma = lumaOfColor(light);
    const double middleLuma = lumaOfColor(middle);
    const size_t stride = img.Stride();
    const auto at = [&](uint8_t* buffer, int x, int y) { return buffer + size_t(y) * stride + size_t(x) * 3; };
    filters::diffusePass(
        img.width, img.height, [&](int x, int y) { return lumaOf(at(img.basePixels, x, y)); },
        [&](int x, int y) { return lumaOf(at(img.basePixels, x, y)) - lumaOf(at(img.pixels, x, y)); },
        [&](int x, int y, int v) {
            uint8_t* out = at(img.pixels, x, y);
            double written;
            if (threeLevels ? v <= 85 : v < 128) {
                put(out, dark);
                written = darkLuma;
            } else if (!threeLevels || v >= 171) {
                put(out, light);
                written = lightLuma;
            } else {
                put(out, middle);
                written = middleLuma;
            }
            return lumaOf(at(img.basePixels, x, y)) - written;
        });
    copyFrame(img);
}

} // namespace

void CQvImage::DuotonePrintOrdered(const int* matrix, int n, uint32_t darkRef, uint32_t lightRef)
{
    if (n < 1 || !canRun(*this))
        return;
    EnsurePixels();
    const Bgr dark = fromRef(darkRef);
    const Bgr light = fromRef(lightRef);
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const int* thresholds = matrix + int64_t(y % n) * n;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        int column = 0;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const int t = thresholds[column];
            if (++column == n)
                column = 0;
            put(out, core::truncToInt(lumaOf(in)) > t ? light : dark);
        }
    }
}

void CQvImage::DuotonePrintDiffusion(uint32_t dark, uint32_t light) { diffuse(*this, dark, light, false); }
void CQvImage::DuotonePrintThreeLevel(uint32_t dark, uint32_t light) { diffuse(*this, dark, light, true); }
void CQvImage::MonoPrintOrdered(const int* matrix, int n, uint32_t ink) { DuotonePrintOrdered(matrix, n, ink, kWhite); }
void CQvImage::MonoPrintDiffusion(uint32_t ink) { diffuse(*this, ink, kWhite, false); }
void CQvImage::MonoPrintThreeLevel(uint32_t ink) { diffuse(*this, ink, kWhite, true); }
