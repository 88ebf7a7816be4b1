#include "dialogs/effects/SprayPreview.h"

#include "core/Borders.h"
#include "core/Color.h"
#include "core/CrtRand.h"
#include "core/Numeric.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "filters/OilPaintWindow.h"
#include "filters/RunCutting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace preview::spray {
namespace {

// ---- the crop and its two copies

// S and O of the w × h region, cut to both buffers. S is read where it lies in the source
// (or from a copy when the source is the destination too); O is the destination's region,
// which starts as the crop.
class Frame {
public:
    Frame(const Buffer& source, Buffer& destination, int w, int h)
    {
        w_ = std::max(0, std::min({w, source.width, destination.width}));
        h_ = std::max(0, std::min({h, source.height, destination.height}));
        if (w_ == 0 || h_ == 0) {
            w_ = h_ = 0;   // an empty region reads and writes nothing
            return;
        }
        const size_t rowBytes = size_t(w_) * 3;
        oStride_ = size_t(destination.width) * 3;
        o_ = destination.bytes.data();
        if (&source == &destination) {
            copy_.resize(rowBytes * size_t(h_));
            for (int i = 0; i < h_; ++i)
                std::memcpy(copy_.data() + size_t(i) * rowBytes, source.pixel(0, i), rowBytes);
            s_ = copy_.data();
            sStride_ = rowBytes;
            return;
        }
        s_ = source.bytes.data();
        sStride_ = size_t(source.width) * 3;
        for (int i = 0; i < h_; ++i)
            std::memcpy(destination.pixel(0, i), source.pixel(0, i), rowBytes);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    int w() const { return w_; }
    int h() const { return h_; }
    const uint8_t* S(int i, int j) const { return s_ + size_t(i) * sStride_ + size_t(j) * 3; }
    uint8_t* O(int i, int j) { return o_ + size_t(i) * oStride_ + size_t(j) * 3; }
    size_t sStride() const { return sStride_; }
    size_t oStride() const { return oStride_; }

private:
    int w_ = 0, h_ = 0;
    const uint8_t* s_ = nullptr;
    size_t sStride_ = 0;
    uint8_t* o_ = nullptr;
    size_t oStride_ = 0;
    std::vector<uint8_t> copy_;
};

void copyPixel(uint8_t* out, const uint8_t* in)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

const uint8_t kWhite[3] = {255, 255, 255};
const uint8_t kBlack[3] = {0, 0, 0};

struct Colour {
    uint8_t bgr[3];
};

Colour colourOf(uint32_t colorRef)
{
    return Colour{{core::colorRefBlue(colorRef), core::colorRefGreen(colorRef), core::colorRefRed(colorRef)}};
}

// 0.11 B + 0.59 G + 0.30 R in extended precision.
long double lumaOf(const uint8_t* p)
{
    return static_cast<long double>(0.11) * p[0] + static_cast<long double>(0.59) * p[1] +
           static_cast<long double>(0.30) * p[2];
}

// 0.11 B + 0.59 G + 0.33 R in extended precision, the luma of the edge tests.
long double edgeLumaOf(const uint8_t* p)
{
    return static_cast<long double>(0.11) * p[0] + static_cast<long double>(0.59) * p[1] +
           static_cast<long double>(0.33) * p[2];
}

// ---- random neighbours

struct Offset {
    int di, dj;
};

// One offset of the window of width a: (draw % a) − a / 2.
int offsetDraw(core::CrtRand::Local& draws, int a)
{
    return draws.next() % a - a / 2;
}

// Runs paint(i, j, draws) on every pixel in row-major order from the top-left, after the
// generator is seeded with 0.
template <class Paint>
void eachPixel(Frame& f, Paint paint)
{
    core::CrtRand::seed(0);
    core::CrtRand::Local draws;
    for (int i = 0; i < f.h(); ++i)
        for (int j = 0; j < f.w(); ++j)
            paint(i, j, draws);
}

// The first inside candidate of the opposite-offset rule, or null.
const uint8_t* candidateOf(const Frame& f, int i, int j, Offset o)
{
    const auto src = core::oppositeOffsetSource(i, j, o.di, o.dj, f.w(), f.h());
    return src ? f.S(src->y, src->x) : nullptr;
}

// The pixel copies its first inside candidate, with the offset that offsetOf(draws, i, j)
// draws; none inside, it keeps its colour.
template <class OffsetOf>
void sprayRun(const Buffer& source, Buffer& destination, int a, int w, int h, OffsetOf offsetOf)
{
    Frame f(source, destination, w, h);
    if (a >= 1)
        eachPixel(f, [&](int i, int j, core::CrtRand::Local& draws) {
            if (const uint8_t* c = candidateOf(f, i, j, offsetOf(draws, i, j)))
                copyPixel(f.O(i, j), c);
        });
}

// The two-draw offset, the row offset first.
Offset twoDraws(core::CrtRand::Local& draws, int a)
{
    const int di = offsetDraw(draws, a);
    return Offset{di, offsetDraw(draws, a)};
}

// Paints each pixel from its crop colour and its first inside candidate (null when none),
// with the two-draw offsets.
template <class Paint>
void compareRun(const Buffer& source, Buffer& destination, int a, int w, int h, Paint paint)
{
    Frame f(source, destination, w, h);
    if (a >= 1)
        eachPixel(f, [&](int i, int j, core::CrtRand::Local& draws) {
            const Offset o = twoDraws(draws, a);
            paint(f.O(i, j), f.S(i, j), candidateOf(f, i, j, o));
        });
}

// ---- runs

void paintRuns(const Buffer& source, Buffer& destination, filters::RunAxis axis, int a, int band, int w, int h)
{
    Frame f(source, destination, w, h);
    // Below 2 every run is empty and the walk would never end; a band below 1 never advances.
    if (a >= 2 && band >= 1) {
        const bool rows = axis == filters::RunAxis::Rows;
        filters::cutRuns<filters::NoBandStep>(
            rows ? f.w() : f.h(), rows ? f.h() : f.w(), a, band, filters::FirstDraw::WholeRun, true,
            [&](int bandLow, int bandHigh, const filters::Run& run) {
                const filters::RunCover c = filters::coverOf(axis, bandLow, bandHigh, run);
                const uint8_t* from = f.S(c.sourceY, c.sourceX);
                for (int i = c.y0; i < c.y1; ++i)
                    for (int j = c.x0; j < c.x1; ++j)
                        copyPixel(f.O(i, j), from);
            });
    }
}

// ---- sine displacement

// amplitude × sin(i), i taken as an angle in radians, truncated toward zero.
int sineOffset(int amplitude, int i)
{
    return core::truncToInt(double(amplitude) * std::sin(double(i)));
}

// Copies the first inside candidate of (i ± rowOffset[i], j ± columnOffset[j]).
void displace(const Buffer& source, Buffer& destination, int a, bool alongRows, bool alongColumns, int w, int h)
{
    Frame f(source, destination, w, h);
    std::vector<int> columnOffset(size_t(f.w()), 0);
    if (alongColumns)
        for (int j = 0; j < f.w(); ++j)
            columnOffset[size_t(j)] = sineOffset(a, j);
    for (int i = 0; i < f.h(); ++i) {
        const int l = alongRows ? sineOffset(a, i) : 0;
        for (int j = 0; j < f.w(); ++j)
            if (const uint8_t* c = candidateOf(f, i, j, Offset{l, columnOffset[size_t(j)]}))
                copyPixel(f.O(i, j), c);
    }
}

// ---- diagonal edges

// Runs paint(P, Q, out) over every pixel that has a lower-right neighbour.
template <class Paint>
void paintEdges(const Buffer& source, Buffer& destination, int w, int h, Paint paint)
{
    Frame f(source, destination, w, h);
    for (int i = 0; i + 1 < f.h(); ++i)
        for (int j = 0; j + 1 < f.w(); ++j)
            paint(f.S(i, j), f.S(i + 1, j + 1), f.O(i, j));
}

// ---- glows

enum class Blend { Pearl, Haze, Dull, SoftGlow };

// Puts the crop back into the rows and columns of b less than `margin` from the edge.
void restoreMargin(const Frame& f, Buffer& b, int margin)
{
    const int w = f.w(), h = f.h();
    for (int i = 0; i < h; ++i) {
        if (i < margin || i >= h - margin || w <= 2 * margin) {
            std::memcpy(b.pixel(0, i), f.S(i, 0), size_t(w) * 3);
            continue;
        }
        std::memcpy(b.pixel(0, i), f.S(i, 0), size_t(margin) * 3);
        std::memcpy(b.pixel(w - margin, i), f.S(i, w - margin), size_t(margin) * 3);
    }
}

void glow(const Buffer& source, Buffer& destination, int a, int w, int h, Blend blend)
{
    static const core::SquareKernel cone = core::coneKernel(5);
    const int margin = (cone.size - 1) / 2;
    Frame f(source, destination, w, h);
    if (f.w() == 0)
        return;
    // T: the scattered crop (the crop itself below radius 1). The source still holds the
    // crop: the frame writes the destination only when it is another buffer.
    Buffer t(f.w(), f.h());
    preview::edge::ScatterPreview(source, t, a, f.w(), f.h());
    // Each pass reads the previous one; its margin, which the convolution whitens, holds the
    // crop as the unblurred part of O does.
    Buffer next(f.w(), f.h());
    for (int pass = 0; pass < 6; ++pass) {
        preview::edge::ConvolvePreview(t, next, cone.weights.data(), cone.size, cone.divisor, f.w(), f.h());
        restoreMargin(f, next, margin);
        std::swap(t, next);
    }
    for (int i = 0; i < f.h(); ++i)
        for (int j = 0; j < f.w(); ++j) {
            const uint8_t* c = f.S(i, j);
            const uint8_t* b = t.pixel(j, i);
            uint8_t* out = f.O(i, j);
            switch (blend) {
            case Blend::Pearl:
                for (int k = 0; k < 3; ++k)
                    out[k] = uint8_t(255 - std::abs(int(c[k]) - int(b[k])));
                break;
            case Blend::SoftGlow:
                for (int k = 0; k < 3; ++k)
                    out[k] = uint8_t(std::abs(int(c[k]) - int(b[k])));
                break;
            case Blend::Haze:
                copyPixel(out, lumaOf(b) >= lumaOf(c) ? b : c);
                break;
            case Blend::Dull:
                copyPixel(out, lumaOf(b) > lumaOf(c) ? c : b);
                break;
            }
        }
}

} // namespace

// ---- random neighbours

void PreviewBlockGlass(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    sprayRun(source, destination, a, w, h, [a](core::CrtRand::Local& draws, int i, int j) {
        const int p = draws.next() % int((int64_t(i) + 1) % a + 1);
        const int q = draws.next() % int((int64_t(j) + 1) % a + 1);
        return Offset{p - p / 2, q - q / 2};
    });
}

void PreviewSandPaint(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    compareRun(source, destination, a, w, h, [](uint8_t* out, const uint8_t* own, const uint8_t* c) {
        if (c)
            copyPixel(out, lumaOf(c) > lumaOf(own) ? c : kWhite);
    });
}

void PreviewSprayHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    sprayRun(source, destination, a, w, h,
             [a](core::CrtRand::Local& draws, int, int) { return Offset{0, offsetDraw(draws, a)}; });
}

void PreviewSprayVertical(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    sprayRun(source, destination, a, w, h,
             [a](core::CrtRand::Local& draws, int, int) { return Offset{offsetDraw(draws, a), 0}; });
}

void PreviewSprayRisingRight(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    // Rows count downwards here, so the column offset takes the opposite sign to the row's.
    sprayRun(source, destination, a, w, h, [a](core::CrtRand::Local& draws, int, int) {
        const int s = offsetDraw(draws, a);
        return Offset{s, -s};
    });
}

void PreviewSprayRisingLeft(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    sprayRun(source, destination, a, w, h, [a](core::CrtRand::Local& draws, int, int) {
        const int s = offsetDraw(draws, a);
        return Offset{s, s};
    });
}

void PreviewSprayAtAngle(const Buffer& source, Buffer& destination, int a, int angle, int w, int h, Progress*)
{
    // The negated angle: rows count downwards here, so the line slants as on the picture.
    const double t = std::tan(double(-int64_t(angle)) * core::kPi * core::kDegToRad);
    const bool steep = std::fabs(t) >= 1;
    sprayRun(source, destination, a, w, h, [a, t, steep](core::CrtRand::Local& draws, int, int) {
        const int s = offsetDraw(draws, a);
        return steep ? Offset{s, core::truncToInt(s / t)} : Offset{core::truncToInt(s * t), s};
    });
}

void PreviewSandPaintMonoWhite(const Buffer& source, Buffer& destination, int a, uint32_t colorRef, int w, int h,
                               Progress*)
{
    const Colour colour = colourOf(colorRef);
    compareRun(source, destination, a, w, h, [&colour](uint8_t* out, const uint8_t* own, const uint8_t* c) {
        copyPixel(out, c && lumaOf(c) > lumaOf(own) ? colour.bgr : kWhite);
    });
}

void PreviewSandPaintMonoBlack(const Buffer& source, Buffer& destination, int a, uint32_t colorRef, int w, int h,
                               Progress*)
{
    const Colour colour = colourOf(colorRef);
    compareRun(source, destination, a, w, h, [&colour](uint8_t* out, const uint8_t* own, const uint8_t* c) {
        copyPixel(out, !c ? kBlack : (lumaOf(c) > lumaOf(own) ? kBlack : colour.bgr));
    });
}

void PreviewSprayOutline(const Buffer& source, Buffer& destination, int a, int sensitivity, int w, int h, Progress*)
{
    Frame f(source, destination, w, h);
    if (a >= 1) {
        const long double k = sensitivity;
        eachPixel(f, [&](int i, int j, core::CrtRand::Local& draws) {
            const Offset o = twoDraws(draws, a);
            const int64_t si = int64_t(i) + o.di, sj = int64_t(j) + o.dj;
            if (!core::inPicture(si, sj, f.w(), f.h())) {
                copyPixel(f.O(i, j), kWhite);
                return;
            }
            const uint8_t* c = f.S(int(si), int(sj));
            copyPixel(f.O(i, j), lumaOf(f.S(i, j)) > lumaOf(c) + k ? c : kWhite);
        });
    }
}

void PreviewSprayWhite(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    Frame f(source, destination, w, h);
    if (a >= 1)
        eachPixel(f, [&](int i, int j, core::CrtRand::Local& draws) {
            const Offset o = twoDraws(draws, a);
            const bool white = draws.next() % 2 == 0;
            if (white)
                copyPixel(f.O(i, j), kWhite);
            else if (const uint8_t* c = candidateOf(f, i, j, o))
                copyPixel(f.O(i, j), c);
        });
}

// ---- runs

void PreviewLinesHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    paintRuns(source, destination, filters::RunAxis::Rows, a, 1, w, h);
}

void PreviewLinesVertical(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    paintRuns(source, destination, filters::RunAxis::Columns, a, 1, w, h);
}

void PreviewRandomRunsHorizontal(const Buffer& source, Buffer& destination, int a, int band, int w, int h, Progress*)
{
    paintRuns(source, destination, filters::RunAxis::Rows, a, band, w, h);
}

void PreviewRandomRunsVertical(const Buffer& source, Buffer& destination, int a, int band, int w, int h, Progress*)
{
    Frame f(source, destination, w, h);
    if (a >= 2 && band >= 1) {
        core::CrtRand::seed(0);
        const int64_t width = f.w(), height = f.h();
        for (int64_t left = 0; left < width; left += band) {
            const int64_t right = std::min<int64_t>(width, left + band);
            for (int64_t p = 0; p < height;) {
                const int length = core::CrtRand::next() % a;
                // The first band draws a source column for every run; the others take the
                // band's first column.
                int64_t column = left;
                if (left == 0)
                    column = core::CrtRand::next() % (length + 1);
                if (column < width) {
                    const uint8_t* from = f.S(int(p), int(column));
                    for (int64_t i = p; i < std::min<int64_t>(height, p + length); ++i)
                        for (int64_t j = left; j < right; ++j)
                            copyPixel(f.O(int(i), int(j)), from);
                }
                p += length;
            }
        }
    }
}

// ---- sine displacement

void PreviewCutGlass(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    displace(source, destination, a, true, true, w, h);
}

void PreviewCutGlassHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    displace(source, destination, a, true, false, w, h);
}

void PreviewCutGlassVertical(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    displace(source, destination, a, false, true, w, h);
}

// ---- oil painting

void PreviewOilPaint(const Buffer& source, Buffer& destination, int r, int q, int w, int h, Progress*)
{
    Frame f(source, destination, w, h);
    if (r >= 0 && q >= 1 && r <= filters::kMaxOilRadius) {
        std::vector<uint8_t> levels(size_t(f.w()) * size_t(f.h()));
        for (int i = 0; i < f.h(); ++i)
            for (int j = 0; j < f.w(); ++j)
                levels[size_t(i) * size_t(f.w()) + size_t(j)] =
                    static_cast<uint8_t>(static_cast<int>(lumaOf(f.S(i, j))) / q);
        filters::OilPainter painter(f.S(0, 0), f.sStride(), f.O(0, 0), f.oStride(), f.w(), f.h(), r,
                                    std::move(levels));
        for (int i = 0; i < f.h(); ++i)
            painter.paintRow(i, 0, f.w() - 1);
    }
}

// ---- noise

namespace {

// The carried amount after a draw: negated when the draw's remainder by |amount| is odd.
int64_t carried(int64_t n, int64_t magnitude, int draw)
{
    return (draw % magnitude) % 2 != 0 ? -n : n;
}

uint8_t shifted(uint8_t channel, int64_t n)
{
    return uint8_t(std::clamp<int64_t>(int64_t(channel) + n, 0, 255));
}

template <class Paint>
void noise(const Buffer& source, Buffer& destination, int a, int w, int h, Paint paint)
{
    Frame f(source, destination, w, h);
    if (a != 0) {
        core::CrtRand::seed(0);
        core::CrtRand::Local draws;
        const int64_t magnitude = a < 0 ? -int64_t(a) : int64_t(a);
        int64_t n = a;
        for (int i = 0; i < f.h(); ++i)
            for (int j = 0; j < f.w(); ++j)
                paint(f.O(i, j), draws, magnitude, n);
    }
}

} // namespace

void PreviewNoiseFullColor(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    noise(source, destination, a, w, h,
          [](uint8_t* out, core::CrtRand::Local& draws, int64_t magnitude, int64_t& n) {
              for (int k = 0; k < 3; ++k) {   // blue, green, red, the amount carried on
                  n = carried(n, magnitude, draws.next());
                  out[k] = shifted(out[k], n);
              }
          });
}

void PreviewNoiseFullGray(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    noise(source, destination, a, w, h,
          [](uint8_t* out, core::CrtRand::Local& draws, int64_t magnitude, int64_t& n) {
              n = carried(n, magnitude, draws.next());
              for (int k = 0; k < 3; ++k)
                  out[k] = shifted(out[k], n);
          });
}

// ---- diagonal edges

void PreviewEdgeByShade(const Buffer& source, Buffer& destination, int threshold, int shade, int w, int h, Progress*)
{
    // Beyond ±256 every sum clamps the same way; the bound keeps the sum from overflowing.
    const int offset = std::clamp(shade, -256, 256);
    const long double t = threshold;
    paintEdges(source, destination, w, h, [t, offset](const uint8_t* p, const uint8_t* q, uint8_t* out) {
        const long double lp = edgeLumaOf(p), lq = edgeLumaOf(q);
        if (!(std::fabs(lp - lq) >= t))
            return;
        const uint8_t* darker = lp > lq ? q : p;
        for (int k = 0; k < 3; ++k)
            out[k] = core::byteFromInt(darker[k] + offset);
    });
}

void PreviewEdgeInColor(const Buffer& source, Buffer& destination, int threshold, uint32_t colorRef, int w, int h,
                        Progress*)
{
    const Colour colour = colourOf(colorRef);
    const long double t = threshold;
    paintEdges(source, destination, w, h, [t, &colour](const uint8_t* p, const uint8_t* q, uint8_t* out) {
        if (std::fabs(edgeLumaOf(p) - edgeLumaOf(q)) >= t)
            copyPixel(out, colour.bgr);
    });
}

void PreviewEdgeInImageColor(const Buffer& source, Buffer& destination, int threshold, int w, int h, Progress*)
{
    paintEdges(source, destination, w, h, [threshold](const uint8_t* p, const uint8_t* q, uint8_t* out) {
        if ((p[0] ^ q[0]) < threshold || (p[1] ^ q[1]) < threshold || (p[2] ^ q[2]) < threshold)
            copyPixel(out, kWhite);
    });
}

// ---- glows

void PreviewPearl(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    glow(source, destination, a, w, h, Blend::Pearl);
}

void PreviewHaze(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    glow(source, destination, a, w, h, Blend::Haze);
}

void PreviewDull(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    glow(source, destination, a, w, h, Blend::Dull);
}

void PreviewSoftGlow(const Buffer& source, Buffer& destination, int a, int w, int h, Progress*)
{
    glow(source, destination, a, w, h, Blend::SoftGlow);
}

} // namespace preview::spray
