// The sprays and sand paintings, with their interior walked without the border rule and the
// lumas summed from tables, against the pixel-by-pixel form that tries the four candidate
// sources of every pixel and divides every draw.
#include "core/Borders.h"
#include "core/Color.h"
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// ---- The pixel-by-pixel form ----

class OffsetDraw {
public:
    // The result lies in 0 .. width − 1 minus half the width, assuming a non-negative draw. For
    // width 5 a draw of 38 gives 38 % 5 − 2 = 1. An even width is lopsided: width 4 gives −2 .. 1.
    explicit OffsetDraw(int width) : width_(width), half_(width / 2) {}
    int operator()(core::CrtRand::Local& draws) const { return draws.next() % width_ - half_; }

private:
    int width_, half_;
};

struct Offset {
    int dy, dx;
};

// Pixels are three bytes wide and rows lie stride bytes apart. With stride 12, the pixel at y 2, x
// 4 starts at 2 × 12 + 4 × 3 = 36.
uint8_t* pixelAt(uint8_t* buffer, size_t stride, int y, int x) { return buffer + size_t(y) * stride + size_t(x) * 3; }

void copyPixel(uint8_t* out, const uint8_t* in)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// Three bytes in stored order. All bytes are equal here, so the channel order cannot matter.
const uint8_t kWhite[3] = {255, 255, 255};
const uint8_t kBlack[3] = {0, 0, 0};

// The stored order is blue, green, red, as the colour arrays built from a colour reference show.
// The bytes are therefore handed over from the last to the first.
double lumaOf(const uint8_t* p) { return core::lumaBGR(p[2], p[1], p[0]); }

template <class Draw, class Paint>
void eachPixel(CQvImage& image, Draw draw, Paint paint)
{
    // Every reference run is reseeded to 0 here. The seed that runOn sets only survives a run
    // whose size is rejected before this point.
    core::CrtRand::seed(0);
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        // A fresh RowStep and CrtRand::Local are made at the start of each row. The test compares
        // the host's progress and the generator's next draw, so these per-row objects have to
        // match the methods' own row loop.
        core::RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = image.pixels + size_t(y) * stride;
        // Every pixel takes its draws, even where paint leaves it alone. The number of draws
        // therefore never depends on how near a pixel lies to the border.
        for (int x = 0; x < image.width; ++x, out += 3)
            paint(out, y, x, draw(draws));
    }
}

template <class Draw>
void spray(CQvImage& image, Draw draw)
{
    const size_t stride = image.Stride();
    // Sources are read from basePixels and results written to pixels, so a pixel written earlier
    // in the scan is never read as a source. Where oppositeOffsetSource finds no source, the pixel
    // keeps its current value.
    eachPixel(image, draw, [&](uint8_t* out, int y, int x, Offset o) {
        if (const auto src = core::oppositeOffsetSource(y, x, o.dy, o.dx, image.width, image.height))
            copyPixel(out, pixelAt(image.basePixels, stride, src->y, src->x));
    });
}

auto twoDraws(int size)
{
    // The first draw becomes dy and the second dx.
    return [d = OffsetDraw(size)](core::CrtRand::Local& draws) {
        const int dy = d(draws);
        return Offset{dy, d(draws)};
    };
}

template <class Paint>
void compareWithNeighbour(CQvImage& image, int size, Paint paint)
{
    const size_t stride = image.Stride();
    // Unlike spray, the paint step is called for every pixel, with a null source where none
    // exists. Each sand method chooses its own colour for that case.
    eachPixel(image, twoDraws(size), [&](uint8_t* out, int y, int x, Offset o) {
        const auto src = core::oppositeOffsetSource(y, x, o.dy, o.dx, image.width, image.height);
        paint(out, src ? pixelAt(image.basePixels, stride, src->y, src->x) : nullptr);
    });
}

void refSprayUniform(CQvImage& p, int size)
{
    // A size below 1 returns before eachPixel, so nothing is seeded or drawn and the pixels are
    // untouched.
    if (size >= 1)
        spray(p, twoDraws(size));
}

void refSprayHorizontal(CQvImage& p, int radius)
{
    if (radius >= 1)
        spray(p, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) { return Offset{0, d(draws)}; });
}

void refSprayVertical(CQvImage& p, int radius)
{
    if (radius >= 1)
        spray(p, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) { return Offset{d(draws), 0}; });
}

void refSprayRisingRight(CQvImage& p, int radius)
{
    if (radius >= 1)
        spray(p, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) {
            const int o = d(draws);
            return Offset{o, o};
        });
}

void refSprayRisingLeft(CQvImage& p, int radius)
{
    if (radius >= 1)
        spray(p, [d = OffsetDraw(radius)](core::CrtRand::Local& draws) {
            const int o = d(draws);
            return Offset{o, -o};
        });
}

void refSprayAtAngle(CQvImage& p, int radius, int angle)
{
    if (radius < 1)
        return;
    const double t = std::tan(double(angle) * core::kPi * core::kDegToRad);
    // With |t| ≥ 1 the draw runs along y and dx = trunc(o / t). Otherwise the draw runs along x
    // and dy = trunc(o × t). For t = 2 and o = 3 the offset is dy 3, dx 1. For t = 0.5 and o = 3
    // it is dy 1, dx 3.
    const bool steep = std::fabs(t) >= 1;
    // The inverse is only read on the steep branch, so 0 is a placeholder that avoids dividing by
    // a small t.
    const double inverse = steep ? 1 / t : 0.0;
    spray(p, [d = OffsetDraw(radius), steep, t, inverse](core::CrtRand::Local& draws) {
        const int o = d(draws);
        return steep ? Offset{o, core::truncToInt(o * inverse)} : Offset{core::truncToInt(o * t), o};
    });
}

void refSandPaint(CQvImage& p, int radius)
{
    if (radius < 1)
        return;
    // With no source the pixel is left alone. Otherwise it becomes white when its own luma is at
    // least the source's, ties included, and a copy of the source when it is darker.
    compareWithNeighbour(p, radius, [](uint8_t* out, const uint8_t* src) {
        if (src)
            copyPixel(out, lumaOf(out) >= lumaOf(src) ? kWhite : src);
    });
}

void refSandPaintMonoWhite(CQvImage& p, int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    // The colour reference is split into blue, green and red so that it matches the stored byte
    // order.
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef), core::colorRefRed(colorRef)};
    compareWithNeighbour(p, size, [&colour](uint8_t* out, const uint8_t* src) {
        // With no source the pixel becomes white. Otherwise, own luma ≥ source luma gives white
        // and a darker pixel gives the chosen colour.
        copyPixel(out, src ? (lumaOf(out) >= lumaOf(src) ? kWhite : colour) : kWhite);
    });
}

void refSandPaintMonoBlack(CQvImage& p, int size, uint32_t colorRef)
{
    if (size < 1)
        return;
    const uint8_t colour[3] = {core::colorRefBlue(colorRef), core::colorRefGreen(colorRef), core::colorRefRed(colorRef)};
    compareWithNeighbour(p, size, [&colour](uint8_t* out, const uint8_t* src) {
        // This mirrors the white variant. No source gives black, own luma ≥ source luma gives the
        // colour, and a darker pixel gives black.
        copyPixel(out, src ? (lumaOf(out) >= lumaOf(src) ? colour : kBlack) : kBlack);
    });
}

void refSprayOutline(CQvImage& p, int size, int sensitivity)
{
    if (size < 1)
        return;
    const size_t stride = p.Stride();
    const double margin = sensitivity;
    eachPixel(p, twoDraws(size), [&](uint8_t* out, int y, int x, Offset o) {
        // Unlike the other sprays, the source lies at the offset itself rather than the opposite
        // one. The sum is formed in 64 bits before inPicture checks it.
        const int64_t sy = int64_t(y) + o.dy, sx = int64_t(x) + o.dx;
        if (!core::inPicture(sy, sx, p.width, p.height)) {
            copyPixel(out, kWhite);
            return;
        }
        const uint8_t* src = pixelAt(p.basePixels, stride, int(sy), int(sx));
        // The source is copied only when the pixel is brighter by more than the sensitivity. With
        // sensitivity 10, an own luma of 120 against a source of 110 fails 120 > 120 and gives
        // white.
        copyPixel(out, lumaOf(out) > lumaOf(src) + margin ? src : kWhite);
    });
}

void refSprayWhite(CQvImage& p, int size)
{
    if (size < 1)
        return;
    struct Draws {
        Offset o;
        int coin;
    };
    const size_t stride = p.Stride();
    eachPixel(
        p,
        [two = twoDraws(size)](core::CrtRand::Local& draws) {
            const Offset o = two(draws);
            // Each pixel takes a third draw after its two offsets. Its parity decides between
            // white and the source.
            return Draws{o, draws.next()};
        },
        [&](uint8_t* out, int y, int x, Draws d) {
            const auto src = core::oppositeOffsetSource(y, x, d.o.dy, d.o.dx, p.width, p.height);
            // Without a source the pixel copies itself, which keeps its value.
            const uint8_t* from = src ? pixelAt(p.basePixels, stride, src->y, src->x) : out;
            copyPixel(out, d.coin % 2 == 0 ? kWhite : from);
        });
}

// ---- The comparison ----

// (picture, size, colour or angle or sensitivity)
using Call = std::function<void(CQvImage&, int size, int extra)>;

// run is the library method and reference the pixel-by-pixel form. Both are called once for each
// value in extras, which is passed as the third argument.
struct Method {
    const char* name;
    Call run, reference;
    std::vector<int> extras;
};

// Each of these colours is tried with both mono sand paintings.
const std::vector<int> kColours = {0xFFFFFF, 0x000000, 0x1E9A3C, 0x808080};

const std::vector<Method>& methods()
{
    // The list is built on the first call and shared by every later one.
    static const std::vector<Method> list = {
        {"SandPaint", [](CQvImage& p, int a, int) { p.SandPaint(a); }, [](CQvImage& p, int a, int) { refSandPaint(p, a); }, {0}},
        {"SandPaintMonoWhite", [](CQvImage& p, int a, int c) { p.SandPaintMonoWhite(a, uint32_t(c)); },
         [](CQvImage& p, int a, int c) { refSandPaintMonoWhite(p, a, uint32_t(c)); }, kColours},
        {"SandPaintMonoBlack", [](CQvImage& p, int a, int c) { p.SandPaintMonoBlack(a, uint32_t(c)); },
         [](CQvImage& p, int a, int c) { refSandPaintMonoBlack(p, a, uint32_t(c)); }, kColours},
        {"SprayWhite", [](CQvImage& p, int a, int) { p.SprayWhite(a); }, [](CQvImage& p, int a, int) { refSprayWhite(p, a); }, {0}},
        {"SprayUniform", [](CQvImage& p, int a, int) { p.SprayUniform(a); },
         [](CQvImage& p, int a, int) { refSprayUniform(p, a); }, {0}},
        {"SprayHorizontal", [](CQvImage& p, int a, int) { p.SprayHorizontal(a); },
         [](CQvImage& p, int a, int) { refSprayHorizontal(p, a); }, {0}},
        {"SprayVertical", [](CQvImage& p, int a, int) { p.SprayVertical(a); },
         [](CQvImage& p, int a, int) { refSprayVertical(p, a); }, {0}},
        {"SprayRisingRight", [](CQvImage& p, int a, int) { p.SprayRisingRight(a); },
         [](CQvImage& p, int a, int) { refSprayRisingRight(p, a); }, {0}},
        {"SprayRisingLeft", [](CQvImage& p, int a, int) { p.SprayRisingLeft(a); },
         [](CQvImage& p, int a, int) { refSprayRisingLeft(p, a); }, {0}},
        {"SprayAtAngle", [](CQvImage& p, int a, int angle) { p.SprayAtAngle(a, angle); },
         [](CQvImage& p, int a, int angle) { refSprayAtAngle(p, a, angle); }, {0, 30, 45, 100, 180, 270, 359}},
        {"SprayOutline", [](CQvImage& p, int a, int s) { p.SprayOutline(a, s); },
         [](CQvImage& p, int a, int s) { refSprayOutline(p, a, s); }, {0, 10, 255}},
    };
    return list;
}

// Bytes for a picture: any value, or a few values (with channel mixes of equal weighted sums,
// such as blue 30 and red 11) so that equal and nearly equal lumas meet often.
uint8_t pictureByte(std::mt19937& random, bool fewValues)
{
    static const uint8_t kFew[] = {0, 11, 30, 59, 100, 255};
    return fewValues ? kFew[random() % 6] : uint8_t(random());
}

// pixels and base are the two buffers after the run. progress is the host's position, and nextDraw
// is the generator's next value, which exposes how many draws the run took.
struct Outcome {
    std::vector<uint8_t> pixels, base;
    int progress;
    int nextDraw;
};

Outcome runOn(const Call& call, int width, int height, int size, int extra, const std::vector<uint8_t>& base,
          const std::vector<uint8_t>& pixels)
{
    CQvImage img;
    testing_support::makePicture(img, width, height, [](int, int) { return testing_support::Bgr{}; });
    // The base bytes go in first and are committed, then the working pixels are overwritten. This
    // leaves the two buffers holding different data, as the sand paintings need.
    std::memcpy(img.pixels, base.data(), base.size());
    img.CommitToBase();
    std::memcpy(img.pixels, pixels.data(), pixels.size());
    core::RecordingHost host;
    // The range is wide enough that the recorded position reflects every progress step rather than
    // a rounded fraction.
    host.setProgressRange(0, 1 << 20);
    // The recording host stays installed until scoped leaves this function, so it sees every
    // progress call of the run.
    core::ScopedHost scoped(host);
    core::CrtRand::seed(12345);   // a run without a valid size leaves the generator alone
    call(img, size, extra);
    Outcome r;
    r.pixels.assign(img.pixels, img.pixels + img.BufferSize());
    r.base.assign(img.basePixels, img.basePixels + img.BufferSize());
    r.progress = host.pos;
    r.nextDraw = core::CrtRand::next();
    return r;
}

// Odd sizes, pictures narrower or shorter than the window, sizes at the window's reach and
// interiors of one pixel; windows from one pixel to the dialogs' largest and beyond; pixels
// that differ from the base (a pixel compares its own value before the run): pixels, base,
// progress steps and the generator's state after the run match the pixel-by-pixel form.
TEST(SprayReference, InteriorWithoutBorderRuleGivesThePixelByPixelBytes)
{
    struct Case {
        int width, height;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {1, 1, {0, 1, 2, 3, 100}},
        {1, 37, {1, 2, 10, 36, 37, 38, 100}},
        {37, 1, {1, 2, 10, 36, 37, 38}},
        {2, 2, {1, 2, 3, 4}},
        {5, 4, {1, 2, 3, 10}},
        {9, 8, {2, 3, 7, 8, 9, 10, 16, 17, 18}},
        {99, 101, {1, 2, 98, 99, 100, 101, 102}},
        {101, 99, {99, 100, 101, 300}},
        {130, 90, {10, 33, 100}},
        {301, 7, {3, 299, 300, 301}},
        {7, 301, {3, 300}},
    };
    // A fixed seed makes every failing case reproducible from its trace message.
    std::mt19937 random(63);
    for (const Case& c : cases)
        for (const bool fewValues : {false, true}) {
            testing_support::Bgr none;
            CQvImage shape;
            testing_support::makePicture(shape, c.width, c.height, [&](int, int) { return none; });
            std::vector<uint8_t> base(shape.BufferSize()), pixels(shape.BufferSize());
            for (uint8_t& b : base)
                b = pictureByte(random, fewValues);
            for (size_t k = 0; k < pixels.size(); ++k)
                pixels[k] = random() % 3 == 0 ? base[k] : pictureByte(random, fewValues);
            for (const Method& m : methods())
                for (const int size : c.sizes)
                    for (const int extra : m.extras) {
                        SCOPED_TRACE(::testing::Message() << m.name << " " << c.width << " x " << c.height << " size "
                                                          << size << " extra " << extra << " few " << fewValues);
                        const Outcome got = runOn(m.run, c.width, c.height, size, extra, base, pixels);
                        // Both forms start from identical bytes and the same seed. Any difference
                        // in pixels, base, progress or draws is therefore the method's own.
                        const Outcome want = runOn(m.reference, c.width, c.height, size, extra, base, pixels);
                        // ASSERT stops the test at the first mismatching case instead of reporting
                        // every later one.
                        ASSERT_EQ(got.pixels, want.pixels);
                        ASSERT_EQ(got.base, want.base);
                        ASSERT_EQ(got.progress, want.progress);
                        ASSERT_EQ(got.nextDraw, want.nextDraw);
                    }
        }
}

} // namespace
