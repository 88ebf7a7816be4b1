// Halftone prints: ordered dithering against an n x n threshold matrix anchored at the
// bottom-left pixel, and error diffusion to two levels (0, 255) or three (0, 128, 255), on
// the luma (a grey result) or per channel. The pixel being decided is measured by
// (0.11 B + 0.59 G) + 0.30 R, its neighbours' errors by (0.30 R + 0.59 G) + 0.11 B.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/ErrorDiffusion.h"

#include <cstdint>

namespace {

bool canRun(const CQvImage& img)
{
    return img.basePixels && img.width > 0 && img.height > 0;
}

// One row step per row; every pixel written. mono: white or black by the luma; otherwise
// each channel 255 or 0 against the same threshold.
void ordered(CQvImage& img, const int* matrix, int n, bool mono)
{
    if (n < 1 || !canRun(img))
        return;
    img.EnsurePixels();
    const size_t stride = img.Stride();
    for (int y = 0; y < img.height; ++y) {
        core::RowStep step;
        const int* thresholds = matrix + int64_t(y % n) * n;
        const uint8_t* in = img.basePixels + size_t(y) * stride;
        uint8_t* out = img.pixels + size_t(y) * stride;
        int column = 0;
        for (int x = 0; x < img.width; ++x, in += 3, out += 3) {
            const int t = thresholds[column];
            if (++column == n)
                column = 0;
            if (mono) {
                const int luma = core::truncToInt(core::lumaBGR(in[2], in[1], in[0]));
                const uint8_t level = t < luma ? 255 : 0;
                out[0] = out[1] = out[2] = level;
            } else {
                for (int c = 0; c < 3; ++c)
                    out[c] = t < in[c] ? 255 : 0;
            }
        }
    }
}

inline int levelOf(int v, bool threeLevels)
{
    if (!threeLevels)
        return v < 128 ? 0 : 255;
    return v >= 171 ? 255 : (v <= 85 ? 0 : 128);
}

// The two-pixel frame copied from two pixels further in, rows first, then columns in every
// row. channel < 0: all three channels take the source's blue (the grey level). A picture of
// fewer than 4 rows gets no row copies, one of fewer than 4 columns no column copies.
void copyFrame(CQvImage& img, int channel)
{
    const int w = img.width;
    const int h = img.height;
    const size_t stride = img.Stride();
    const auto copy = [&](int tx, int ty, int sx, int sy) {
        const uint8_t* s = img.pixels + size_t(sy) * stride + size_t(sx) * 3;
        uint8_t* d = img.pixels + size_t(ty) * stride + size_t(tx) * 3;
        if (channel < 0) {
            const uint8_t grey = s[0];
            d[0] = d[1] = d[2] = grey;
        } else {
            d[channel] = s[channel];
        }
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

void diffuseMono(CQvImage& img, bool threeLevels)
{
    if (!canRun(img))
        return;
    img.EnsurePixels();
    const size_t stride = img.Stride();
    const auto at = [&](uint8_t* buffer, int x, int y) { return buffer + size_t(y) * stride + size_t(x) * 3; };
    const auto neighbourLuma = [](const uint8_t* p) { return core::lumaRGB(p[2], p[1], p[0]); };
    filters::diffusePass(
        img.width, img.height, [&](int x, int y) { const uint8_t* p = at(img.basePixels, x, y);
                                                    return core::lumaBGR(p[2], p[1], p[0]); },
        [&](int x, int y) { return neighbourLuma(at(img.basePixels, x, y)) - neighbourLuma(at(img.pixels, x, y)); },
        [&](int x, int y, int v) {
            const uint8_t level = uint8_t(levelOf(v, threeLevels));
            uint8_t* out = at(img.pixels, x, y);
            out[0] = out[1] = out[2] = level;
            return neighbourLuma(at(img.basePixels, x, y)) - neighbourLuma(out);
        });
    copyFrame(img, -1);
}

// Three complete passes, blue, green, red, each with its own row steps and frame copies.
void diffuseColor(CQvImage& img, bool threeLevels)
{
    if (!canRun(img))
        return;
    img.EnsurePixels();
    const size_t stride = img.Stride();
    for (int c = 0; c < 3; ++c) {
        const auto at = [&](const uint8_t* buffer, int x, int y) {
            return int(buffer[size_t(y) * stride + size_t(x) * 3 + size_t(c)]);
        };
        filters::diffusePass(
            img.width, img.height, [&](int x, int y) { return double(at(img.basePixels, x, y)); },
            [&](int x, int y) { return double(at(img.basePixels, x, y) - at(img.pixels, x, y)); },
            [&](int x, int y, int v) {
                const int level = levelOf(v, threeLevels);
                img.pixels[size_t(y) * stride + size_t(x) * 3 + size_t(c)] = uint8_t(level);
                return double(at(img.basePixels, x, y) - level);
            });
        copyFrame(img, c);
    }
}

} // namespace

void CQvImage::PrintOrderedMono(const int* matrix, int n) { ordered(*this, matrix, n, true); }
void CQvImage::PrintOrderedColor(const int* matrix, int n) { ordered(*this, matrix, n, false); }
void CQvImage::PrintDiffusionMono() { diffuseMono(*this, false); }
void CQvImage::PrintDiffusionColor() { diffuseColor(*this, false); }
void CQvImage::PrintThreeLevelMono() { diffuseMono(*this, true); }
void CQvImage::PrintThreeLevelColor() { diffuseColor(*this, true); }
