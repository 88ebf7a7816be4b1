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
#include <cstdint>
#include <optional>

namespace {

// One offset of the window of width a: (draw modulo a) − a / 2.
class OffsetDraw {
public:
    explicit OffsetDraw(int width) : width_(width), half_(width / 2) {}
    int operator()(core::CrtRand::Local& draws) const { return draws.next() % width_ - half_; }

private:
    int width_, half_;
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

// Paints a pixel from its own current value (as pixels holds it) and the base pixel found
// by the opposite-offset rule (nullptr when none lies inside).
template <class Paint>
void compareWithNeighbour(CQvImage& image, int size, Paint paint)
{
    const size_t stride = image.Stride();
    eachPixel(image, twoDraws(size), [&](uint8_t* out, int y, int x, Offset o) {
        const auto src = core::oppositeOffsetSource(y, x, o.dy, o.dx, image.width, image.height);
        paint(out, src ? pixelAt(image.basePixels, stride, src->y, src->x) : nullptr);
    });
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
    compareWithNeighbour(*this, radius, [](uint8_t* out, const uint8_t* src) {
        if (src)
            copyPixel(out, lumaOf(out) >= lumaOf(src) ? kWhite : src);
    });
}

void CQvImage::SandPaintMonoWhite(int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef),
                               core::colorRefRed(colorRef)};
    // Darker than the source: the colour; at least as bright, or no source inside: white.
    compareWithNeighbour(*this, size, [&colour](uint8_t* out, const uint8_t* src) {
        copyPixel(out, src ? (lumaOf(out) >= lumaOf(src) ? kWhite : colour) : kWhite);
    });
}

void CQvImage::SandPaintMonoBlack(int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef),
                               core::colorRefRed(colorRef)};
    // At least as bright as the source: the colour; darker, or no source inside: black.
    compareWithNeighbour(*this, size, [&colour](uint8_t* out, const uint8_t* src) {
        copyPixel(out, src ? (lumaOf(out) >= lumaOf(src) ? colour : kBlack) : kBlack);
    });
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
    struct Draws {
        Offset o;
        int coin;
    };
    const size_t stride = Stride();
    eachPixel(
        *this,
        [two = twoDraws(size)](core::CrtRand::Local& draws) {
            const Offset o = two(draws);
            return Draws{o, draws.next()};
        },
        [&](uint8_t* out, int y, int x, Draws d) {
            const auto src = core::oppositeOffsetSource(y, x, d.o.dy, d.o.dx, width, height);
            const uint8_t* from = src ? pixelAt(basePixels, stride, src->y, src->x) : out;
            copyPixel(out, d.coin % 2 == 0 ? kWhite : from);
        });
}
