// Sprays and sand paintings: every pixel looks at the base pixel at a random offset
// (drawn from a window of a given width, −(a / 2) .. a − 1 − a / 2) and takes its colour,
// turns white, or takes a chosen colour. The draws of a pixel come first, in a fixed
// order and whether or not they are used; the source is found by the opposite-offset rule.
#include "image/QvImage.h"

#include "core/Borders.h"
#include "core/Color.h"
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// One offset of the window of width a: (draw modulo a) − a / 2.
class OffsetDraw {
public:
    explicit OffsetDraw(int width) : modulo_(width), half_(width / 2) {}
    int operator()(core::CrtRand::Local& draws) const { return modulo_(draws.next()) - half_; }
    int operator()(int draw) const { return modulo_(draw) - half_; }

private:
    core::DrawModulo modulo_;
    int half_;
};

struct Offset {
    int dy, dx;
};

uint8_t* pixelAt(uint8_t* buffer, size_t stride, int y, int x)
{
    return buffer + size_t(y) * stride + size_t(x) * 3;
}

void copyPixel(uint8_t* out, const uint8_t* in)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

const uint8_t kWhite[3] = {255, 255, 255};
const uint8_t kBlack[3] = {0, 0, 0};

// 0.11 B + 0.59 G + 0.30 R, added in that order.
double lumaOf(const uint8_t* p)
{
    return core::lumaBGR(p[2], p[1], p[0]);
}

// lumaOf from three tables of the same products, added in the same order, so the sums are the
// same doubles. A table entry is core::lumaBGR of one channel alone: adding the other
// channels' zero products leaves the product as it is.
class LumaTable {
public:
    LumaTable()
    {
        for (int v = 0; v < 256; ++v) {
            blue_[v] = core::lumaBGR(0, 0, v);
            green_[v] = core::lumaBGR(0, v, 0);
            red_[v] = core::lumaBGR(v, 0, 0);
        }
    }
    double operator()(const uint8_t* p) const { return blue_[p[0]] + green_[p[1]] + red_[p[2]]; }

private:
    double blue_[256], green_[256], red_[256];
};

// The positions p of 0 .. n − 1 whose p + o lies inside for every offset o of a window of
// width a: [lo, hi), both n when there are none.
struct Reach {
    int lo, hi;
};

Reach innerReach(int n, int a)
{
    const int lo = a / 2, hi = n - (a - 1 - a / 2);
    return hi > lo ? Reach{lo, hi} : Reach{n, n};
}

// Runs `paint(out, y, x, offset)` on every pixel, rows from 0 upwards, one row step per row,
// with the offset drawn by `draw` before anything else. The paints choose the bytes to copy
// rather than branch on random comparisons, which no predictor can learn.
template <class Draw, class Paint>
void eachPixel(CQvImage& image, Draw draw, Paint paint)
{
    core::CrtRand::seed(0);
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, out += 3)
            paint(out, y, x, draw(draws));
    }
}

// The pixel takes the base pixel found by the opposite-offset rule; none, it is not written.
template <class Draw>
void spray(CQvImage& image, Draw draw)
{
    const size_t stride = image.Stride();
    eachPixel(image, draw, [&](uint8_t* out, int y, int x, Offset o) {
        if (const auto src = core::oppositeOffsetSource(y, x, o.dy, o.dx, image.width, image.height))
            copyPixel(out, pixelAt(image.basePixels, stride, src->y, src->x));
    });
}

// The row offset first, then the column offset.
auto twoDraws(int size)
{
    return [d = OffsetDraw(size)](core::CrtRand::Local& draws) {
        const int dy = d(draws);
        return Offset{dy, d(draws)};
    };
}

// A byte of all ones where `on`, else zero: the paints below choose bytes with it rather than
// branch on random comparisons, which no predictor can learn.
inline uint8_t maskOf(bool on)
{
    return uint8_t(-int(on));
}

// Runs the sources of the sand paintings and the white spray: a pixel's row offset, column
// offset and, with kCoin, a third draw (its parity as a mask, all ones where even), then
// `found(out, source, evenMask)` or, with no source inside, `none(out, evenMask)`. A row's
// draws come first, into a row of source positions: where every offset of the window stays
// inside (most of the picture) the first candidate is the source and the border rule is
// skipped. The pass that paints then asks for the sources a few pixels ahead, which lie in
// the window's rows, more than the second-level cache holds at large windows. The draws and
// row steps are those of eachPixel.
template <bool kCoin, class Found, class None>
void eachSource(CQvImage& image, int size, Found found, None none)
{
    core::CrtRand::seed(0);
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int width = image.width, height = image.height;
    const OffsetDraw offset(size);
    const Reach rows = innerReach(height, size), columns = innerReach(width, size);
    const uint8_t* base = image.basePixels;
    constexpr int kAhead = 32;
    constexpr ptrdiff_t kNone = -1;
    std::vector<ptrdiff_t> sources(size_t(width) + kAhead, kNone);
    std::vector<uint8_t> evens(kCoin ? size_t(width) : 0);
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        {
            core::CrtRand::Local draws;
            const bool innerRow = y >= rows.lo && y < rows.hi;
            const ptrdiff_t row = ptrdiff_t(y) * ptrdiff_t(stride);
            for (int x = 0; x < width; ++x) {
                const int dy = offset(draws.next());
                const int dx = offset(draws.next());
                if constexpr (kCoin)
                    evens[size_t(x)] = maskOf(draws.next() % 2 == 0);
                if (innerRow && x >= columns.lo && x < columns.hi) {
                    sources[size_t(x)] = row + ptrdiff_t(dy) * ptrdiff_t(stride) + (ptrdiff_t(x) + dx) * 3;
                } else if (const auto src = core::oppositeOffsetSource(y, x, dy, dx, width, height)) {
                    sources[size_t(x)] = ptrdiff_t(src->y) * ptrdiff_t(stride) + ptrdiff_t(src->x) * 3;
                } else {
                    sources[size_t(x)] = kNone;
                }
            }
        }
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, out += 3) {
            if (sources[size_t(x) + kAhead] != kNone)
                __builtin_prefetch(base + sources[size_t(x) + kAhead]);
            const uint8_t even = kCoin ? evens[size_t(x)] : 0;
            if (sources[size_t(x)] != kNone)
                found(out, base + sources[size_t(x)], even);
            else
                none(out, even);
        }
    }
}

// The sand paintings: `paint(out, source, brighter)` with brighter a mask, all ones where the
// pixel's own value is at least as bright as its source's; with no source inside, `none(out)`.
template <class Paint, class None>
void compareWithSource(CQvImage& image, int size, Paint paint, None none)
{
    const LumaTable luma;
    eachSource<false>(
        image, size, [&](uint8_t* out, const uint8_t* src, uint8_t) { paint(out, src, maskOf(luma(out) >= luma(src))); },
        [&](uint8_t* out, uint8_t) { none(out); });
}

} // namespace

void CQvImage::SprayUniform(int size)
{
    if (size < 1)
        return;   // offsets are taken modulo the size
    spray(*this, twoDraws(size));
}

void CQvImage::SprayHorizontal(int radius)
{
    if (radius < 1)
        return;
    spray(*this, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) { return Offset{0, d(draws)}; });
}

void CQvImage::SprayVertical(int radius)
{
    if (radius < 1)
        return;
    spray(*this, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) { return Offset{d(draws), 0}; });
}

void CQvImage::SprayRisingRight(int radius)
{
    if (radius < 1)
        return;
    spray(*this, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) {
        const int o = d(draws);
        return Offset{o, o};
    });
}

void CQvImage::SprayRisingLeft(int radius)
{
    if (radius < 1)
        return;
    spray(*this, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) {
        const int o = d(draws);
        return Offset{o, -o};
    });
}

void CQvImage::SprayAtAngle(int radius, int angle)
{
    if (radius < 1)
        return;
    // The offset lies on the line of slope t in (column, buffer row) coordinates; the
    // steep side scales by 1 / t, formed on its own before the product.
    const double t = std::tan(double(angle) * core::kPi * core::kDegToRad);
    const bool steep = std::fabs(t) >= 1;
    const double inverse = steep ? 1 / t : 0.0;
    spray(*this, [d = OffsetDraw(radius), steep, t, inverse](core::CrtRand::Local& draws) {
        const int o = d(draws);
        return steep ? Offset{o, core::truncToInt(o * inverse)} : Offset{core::truncToInt(o * t), o};
    });
}

void CQvImage::SandPaint(int radius)
{
    if (radius < 1)
        return;
    // A pixel at least as bright as its source turns white; a darker one takes the
    // source's colour; with no source inside it keeps its value.
    compareWithSource(
        *this, radius,
        [](uint8_t* out, const uint8_t* src, uint8_t brighter) {
            const uint8_t c[3] = {uint8_t(src[0] | brighter), uint8_t(src[1] | brighter), uint8_t(src[2] | brighter)};
            copyPixel(out, c);
        },
        [](uint8_t*) {});
}

void CQvImage::SandPaintMonoWhite(int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef),
                               core::colorRefRed(colorRef)};
    // Darker than the source: the colour; at least as bright, or no source inside: white.
    compareWithSource(
        *this, size,
        [&colour](uint8_t* out, const uint8_t*, uint8_t brighter) {
            const uint8_t c[3] = {uint8_t(colour[0] | brighter), uint8_t(colour[1] | brighter),
                                  uint8_t(colour[2] | brighter)};
            copyPixel(out, c);
        },
        [](uint8_t* out) { copyPixel(out, kWhite); });
}

void CQvImage::SandPaintMonoBlack(int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef),
                               core::colorRefRed(colorRef)};
    // At least as bright as the source: the colour; darker, or no source inside: black.
    compareWithSource(
        *this, size,
        [&colour](uint8_t* out, const uint8_t*, uint8_t brighter) {
            const uint8_t c[3] = {uint8_t(colour[0] & brighter), uint8_t(colour[1] & brighter),
                                  uint8_t(colour[2] & brighter)};
            copyPixel(out, c);
        },
        [](uint8_t* out) { copyPixel(out, kBlack); });
}

void CQvImage::SprayOutline(int size, int sensitivity)
{
    if (size < 1)
        return;
    // Only the first candidate is tried: no mirrored source, white where it lies outside.
    // Clearly brighter than the source (by more than the sensitivity): the source's colour.
    const size_t stride = Stride();
    const double margin = sensitivity;
    eachPixel(*this, twoDraws(size), [&](uint8_t* out, int y, int x, Offset o) {
        const int64_t sy = int64_t(y) + o.dy, sx = int64_t(x) + o.dx;
        if (!core::inPicture(sy, sx, width, height)) {
            copyPixel(out, kWhite);
            return;
        }
        const uint8_t* src = pixelAt(basePixels, stride, int(sy), int(sx));
        copyPixel(out, lumaOf(out) > lumaOf(src) + margin ? src : kWhite);
    });
}

void CQvImage::SprayWhite(int size)
{
    if (size < 1)
        return;
    // A third draw after the offsets: even turns the pixel white, odd gives it the colour
    // of its source (none inside: not written).
    eachSource<true>(
        *this, size,
        [](uint8_t* out, const uint8_t* src, uint8_t even) {
            const uint8_t c[3] = {uint8_t(src[0] | even), uint8_t(src[1] | even), uint8_t(src[2] | even)};
            copyPixel(out, c);
        },
        [](uint8_t* out, uint8_t even) {
            const uint8_t c[3] = {uint8_t(out[0] | even), uint8_t(out[1] | even), uint8_t(out[2] | even)};
            copyPixel(out, c);
        });
}
