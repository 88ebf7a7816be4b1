// Square-kernel convolutions, the in-place overlay convolution and the unsharp mask.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/BgrPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::Bgr;
using testing_support::committed;
using testing_support::grey;
using testing_support::at;

// Every pixel of buf against want(x, y).
void expectPicture(const uint8_t* buf, const CQvImage& img, const std::function<Bgr(int, int)>& want,
                   const std::string& what)
{
    ASSERT_NE(buf, nullptr) << what;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(at(buf, img, x, y), want(x, y)) << what << " at column " << x << ", row " << y;
}

enum class Method { Convolve, Inverted, Over, Unsharp };

const char* nameOf(Method m)
{
    switch (m) {
    case Method::Convolve: return "Convolve";
    case Method::Inverted: return "ConvolveInverted";
    case Method::Over: return "ConvolveOver";
    case Method::Unsharp: return "UnsharpMask";
    }
    return "";
}

// Runs a method as its command does; the overlay method works on a copy of the picture in
// the overlay. Returns the buffer that holds the result.
const uint8_t* run(CQvImage& img, Method m, const std::vector<int16_t>& kernel, int n, int divisor,
                   float amount = 1.0f)
{
    switch (m) {
    case Method::Convolve: img.Convolve(kernel.data(), n, divisor); return img.pixels;
    case Method::Inverted: img.ConvolveInverted(kernel.data(), n, divisor); return img.pixels;
    case Method::Over:
        if (!img.overPixels)
            img.CopyPixelsToOver();
        img.ConvolveOver(kernel.data(), n, divisor);
        return img.overPixels;
    case Method::Unsharp: img.UnsharpMask(kernel.data(), n, divisor, amount); return img.pixels;
    }
    return nullptr;
}

std::vector<int16_t> ones(int n) { return std::vector<int16_t>(size_t(n) * n, 1); }

// An n × n kernel with a single weight at kernel row r, column c.
std::vector<int16_t> single(int n, int r, int c, int16_t weight = 1)
{
    std::vector<int16_t> k(size_t(n) * n, 0);
    k[size_t(r) * n + c] = weight;
    return k;
}

Bgr inv(Bgr v) { return {255 - v[0], 255 - v[1], 255 - v[2]}; }

} // namespace

TEST(Convolution, OneByOneKernelCopiesInvertsAndLeavesUnsharpUnchanged)
{
    auto colour = [](int x, int y) { return Bgr{10 + 40 * x, 200 - 30 * y, 7 + x * y}; };
    const std::vector<int16_t> one = {1};
    struct Case { Method m; float amount; bool inverted; };
    for (Case c : {Case{Method::Convolve, 0, false}, {Method::Inverted, 0, true}, {Method::Over, 0, false},
                   {Method::Unsharp, 0.1f, false}, {Method::Unsharp, 4.0f, false}, {Method::Unsharp, -3.5f, false}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 100);
        auto img = committed(4, 3, colour);
        const uint8_t* out = run(*img, c.m, one, 1, 1, c.amount);
        expectPicture(out, *img, [&](int x, int y) { return c.inverted ? inv(colour(x, y)) : colour(x, y); },
                      std::string(nameOf(c.m)) + " amount " + std::to_string(c.amount));
        EXPECT_EQ(rec.pos, 3) << nameOf(c.m);   // every row is interior
        EXPECT_EQ(rec.pumps, 3) << nameOf(c.m);
    }
}

TEST(Convolution, UniformPictureUnchangedBordersIncluded)
{
    const Bgr colour{10, 20, 30};
    struct Case { Method m; int n; int divisor; bool inverted; };
    for (Case c : {Case{Method::Convolve, 3, 9, false}, {Method::Inverted, 3, 9, true}, {Method::Over, 3, 9, false},
                   {Method::Unsharp, 3, 9, false}, {Method::Convolve, 11, 121, false},
                   {Method::Over, 11, 121, false}, {Method::Unsharp, 11, 121, false}}) {
        auto img = committed(14, 12, [&](int, int) { return colour; });
        const uint8_t* out = run(*img, c.m, ones(c.n), c.n, c.divisor, 2.5f);
        expectPicture(out, *img, [&](int, int) { return c.inverted ? inv(colour) : colour; },
                      std::string(nameOf(c.m)) + " " + std::to_string(c.n));
    }
}

TEST(Convolution, FirstRowMiddleWeightMovesThePictureUpOneRow)
{
    // Kernel row 0 weights the row below: output row y takes input row y − 1 (up on the
    // screen), and row 0 takes row 1 (mirrored). A single bright pixel moves up with it.
    auto value = [](int x, int y) { return Bgr{10 * y + x, 100 + 10 * y + x, 200 + x}; };
    const auto kernel = single(3, 0, 1);
    for (Method m : {Method::Convolve, Method::Inverted}) {
        auto img = committed(10, 4, value);
        const uint8_t* out = run(*img, m, kernel, 3, 1);
        expectPicture(out, *img, [&](int x, int y) {
            const Bgr v = value(x, y == 0 ? 1 : y - 1);
            return m == Method::Inverted ? inv(v) : v;
        }, nameOf(m));
    }
    auto dot = grey(10, 4, [](int x, int y) { return x == 6 && y == 1 ? 255 : 0; });
    dot->Convolve(kernel.data(), 3, 1);
    expectPicture(dot->pixels, *dot, [](int x, int y) {
        const int v = x == 6 && (y == 2 || y == 0) ? 255 : 0;   // row 0 reads row 1, mirrored
        return Bgr{v, v, v};
    }, "bright pixel");
}

TEST(Convolution, QuotientsTruncateAndClampOrComplement)
{
    // One-weight kernels on a picture of 101 show the division and the byte rules.
    struct Case { int16_t weight; int divisor; int plain, inverted, unsharpByOne; };
    const Case cases[] = {
        {-2, 1, 0, 255, 255},      // negative sum: 0, complement 255; 202 + 202 is clamped
        {3, 1, 255, 0, 0},         // 303: clamped; 255 − 303 < 0; 202 − 303 < 0
        {3, 2, 151, 104, 51},      // 303 / 2
        {-1, -2, 50, 205, 152},    // −101 / −2 truncates to 50
        {1, -2, 0, 255, 252},      // −50: q stays unclamped for the unsharp mask, 202 + 50
        {-1, 2, 0, 255, 252},      // −101 / 2 is −50, not −51
    };
    for (const Case& c : cases) {
        const std::vector<int16_t> k = {c.weight};
        for (Method m : {Method::Convolve, Method::Inverted, Method::Unsharp}) {
            auto img = grey(3, 2, [](int, int) { return 101; });
            const uint8_t* out = run(*img, m, k, 1, c.divisor, 1.0f);
            const int want = m == Method::Convolve ? c.plain : (m == Method::Inverted ? c.inverted : c.unsharpByOne);
            expectPicture(out, *img, [&](int, int) { return Bgr{want, want, want}; },
                          std::string(nameOf(m)) + " weight " + std::to_string(c.weight) + " / " +
                              std::to_string(c.divisor));
        }
    }
}

TEST(Convolution, UnsharpMaskPushesAnEdgeApart)
{
    // Bands of 50 and 200 under a 3 × 3 box: the column next to the edge on the dark side
    // has the mean 100, the one on the bright side 150.
    struct Case { float amount; int dark, bright; };
    for (Case c : {Case{1.0f, 0, 250}, Case{0.5f, 25, 225}}) {
        auto img = grey(12, 4, [](int x, int) { return x < 6 ? 50 : 200; });
        img->UnsharpMask(ones(3).data(), 3, 9, c.amount);
        expectPicture(img->pixels, *img, [&](int x, int) {
            const int v = x == 5 ? c.dark : (x == 6 ? c.bright : (x < 6 ? 50 : 200));
            return Bgr{v, v, v};
        }, "amount " + std::to_string(c.amount));
    }
}

TEST(Convolution, UnsharpMaskComputesInDoublePrecision)
{
    // Amount 0.1 as the dialog makes it (single precision), v = 4, q = 28 / 2 = 14:
    // 1.1000000015 × 4 − 0.1000000015 × 14 = 2.99999998 gives 2; single precision gives 3.
    auto img = grey(3, 3, [](int, int) { return 4; });
    const std::vector<int16_t> k = {7};
    img->UnsharpMask(k.data(), 1, 2, 1.0f * 0.1f);
    expectPicture(img->pixels, *img, [](int, int) { return Bgr{2, 2, 2}; }, "amount 0.1");
}

TEST(Convolution, OverlayConvolutionReadsTheValuesItHasWritten)
{
    // A white bottom row under a 3 × 3 box, in place: each interior row reads the blurred row
    // below it and the pixels just written to its left, so white reaches row 3.
    auto img = grey(5, 6, [](int, int y) { return y == 0 ? 255 : 0; });
    img->CopyPixelsToOver();
    img->ConvolveOver(ones(3).data(), 3, 9);
    auto v = [&](int x, int y) { return at(img->overPixels, *img, x, y)[0]; };
    EXPECT_EQ(v(1, 1), 85);    // 3 × 255 / 9
    EXPECT_EQ(v(2, 1), 94);    // (765 + 85) / 9
    EXPECT_EQ(v(3, 1), 95);    // (765 + 94) / 9
    EXPECT_EQ(v(1, 2), 19);    // (85 + 94) / 9: the row below is already blurred
    EXPECT_EQ(v(2, 2), 32);    // (85 + 94 + 95 + 19) / 9
    EXPECT_EQ(v(3, 2), 24);    // (94 + 95 + 0 + 32) / 9
    EXPECT_EQ(v(1, 3), 5);     // (19 + 32) / 9: beyond one row
    // The bottom-left corner comes after the interior and the right and top borders, before
    // the left and bottom strips: mirrored, it reads (1, 1) blurred twice, (0, 1) black and
    // the still white bottom row: (85 + 0 + 85) × 2 + 3 × 255.
    EXPECT_EQ(v(0, 0), 122);
    EXPECT_EQ(img->overDirty, 0);
}

TEST(Convolution, ProgressCountsInteriorRowsOnly)
{
    struct Case { Method m; int n, w, h, steps; };
    for (Case c : {Case{Method::Convolve, 3, 8, 6, 4}, {Method::Over, 3, 8, 6, 4}, {Method::Unsharp, 11, 20, 15, 5},
                   {Method::Inverted, 11, 20, 15, 5}, {Method::Convolve, 11, 7, 7, 0}, {Method::Over, 11, 30, 10, 0}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 1000);
        auto img = grey(c.w, c.h, [](int x, int y) { return x * y; });
        run(*img, c.m, ones(c.n), c.n, c.n * c.n);
        EXPECT_EQ(rec.pos, c.steps) << nameOf(c.m) << " " << c.n << " on " << c.w << " x " << c.h;
        EXPECT_EQ(rec.pumps, c.steps) << nameOf(c.m);
    }
}

TEST(Convolution, RefusedSizesAndDivisorsChangeNothing)
{
    struct Case { int n; int divisor; };
    for (Case c : {Case{2, 4}, {4, 16}, {0, 1}, {-3, 9}, {3, 0}, {1, 0}}) {
        for (Method m : {Method::Convolve, Method::Inverted, Method::Over, Method::Unsharp}) {
            core::RecordingHost rec;
            core::ScopedHost scoped(rec);
            rec.setProgressRange(0, 100);
            auto img = grey(6, 6, [](int x, int y) { return 10 * x + y; });
            img->FreePixels();
            std::vector<uint8_t> overBefore;
            if (m == Method::Over) {
                img->CopyBaseToOver();
                overBefore.assign(img->overPixels, img->overPixels + img->BufferSize());
            }
            const std::vector<int16_t> k(16, 1);
            run(*img, m, k, c.n, c.divisor);
            EXPECT_EQ(img->pixels, nullptr) << nameOf(m) << " n " << c.n << " divisor " << c.divisor;
            if (m == Method::Over) {
                EXPECT_EQ(std::vector<uint8_t>(img->overPixels, img->overPixels + img->BufferSize()), overBefore);
            }
            EXPECT_EQ(rec.pos, 0);
            EXPECT_EQ(rec.pumps, 0);
        }
    }
}

TEST(Convolution, OverlayConvolutionWithoutOverlayDoesNothing)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    auto img = grey(5, 5, [](int x, int) { return x; });
    const std::vector<uint8_t> before(img->pixels, img->pixels + img->BufferSize());
    img->ConvolveOver(ones(3).data(), 3, 9);
    EXPECT_EQ(img->overPixels, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(img->pixels, img->pixels + img->BufferSize()), before);
    EXPECT_EQ(rec.pumps, 0);
}

TEST(Convolution, PicturesSmallerThanTheKernelReadMirroredTaps)
{
    // 1 × 1 under an 11 × 11 box: all 121 taps read the only pixel, 121 × 30 / 242 = 15. In
    // place, the four corner passes each cover the pixel and halve it again: 15, 7, 3, 1.
    struct Case { Method m; int want; };
    for (Case c : {Case{Method::Convolve, 15}, {Method::Inverted, 240}, {Method::Over, 1}, {Method::Unsharp, 45}}) {
        auto img = grey(1, 1, [](int, int) { return 30; });
        const uint8_t* out = run(*img, c.m, ones(11), 11, 242, 1.0f);
        expectPicture(out, *img, [&](int, int) { return Bgr{c.want, c.want, c.want}; }, nameOf(c.m));
    }

    // 3 × 2 under an 11 × 11 kernel whose only weight sits at kernel row 0, column 0: the tap
    // (x − 5, y − 5) is reflected until it lands inside: columns 0, 1, 2 read 1, 0, 1 and
    // rows 0, 1 read 1, 0.
    auto value = [](int x, int y) { return Bgr{10 + x + 3 * y, 100 + 20 * x, 200 - 40 * y}; };
    const auto corner = single(11, 0, 0);
    const int srcCol[3] = {1, 0, 1}, srcRow[2] = {1, 0};
    for (Method m : {Method::Convolve, Method::Inverted, Method::Unsharp}) {
        auto img = committed(3, 2, value);
        const uint8_t* out = run(*img, m, corner, 11, 1, 1.0f);
        expectPicture(out, *img, [&](int x, int y) {
            const Bgr q = value(srcCol[x], srcRow[y]), v = value(x, y);
            if (m == Method::Inverted)
                return inv(q);
            if (m == Method::Unsharp) {
                Bgr r;
                for (int i = 0; i < 3; ++i)
                    r[i] = std::clamp(2 * v[i] - q[i], 0, 255);
                return r;
            }
            return q;
        }, std::string("3 x 2 ") + nameOf(m));
    }
    // In place the clipped passes sweep the whole picture four times, rows upwards, each
    // reading what the sweep before, and its own earlier pixels, wrote: with a, b, c the
    // bottom row and d, e, f the top row, the bottom row becomes e d e and the top row d e d.
    auto img = committed(3, 2, value);
    run(*img, Method::Over, corner, 11, 1);
    const Bgr d = value(0, 1), e = value(1, 1);
    expectPicture(img->overPixels, *img, [&](int x, int y) {
        return (x == 1) == (y == 0) ? d : e;
    }, "3 x 2 ConvolveOver");
}

TEST(Convolution, SevenBySevenUnderElevenReflectsOnceAtEachEdge)
{
    // Taps five pixels away: index −i reads i and index 6 + i reads 6 − i.
    auto value = [](int x, int y) { return Bgr{10 * y + x, 2 * x + 100, 3 * y + 150}; };
    struct Case { int r, c; int col[7]; int row[7]; };
    const Case cases[] = {
        {0, 0, {5, 4, 3, 2, 1, 0, 1}, {5, 4, 3, 2, 1, 0, 1}},      // 5 left, 5 below
        {10, 10, {5, 6, 5, 4, 3, 2, 1}, {5, 6, 5, 4, 3, 2, 1}},    // 5 right, 5 above
        {10, 0, {5, 4, 3, 2, 1, 0, 1}, {5, 6, 5, 4, 3, 2, 1}},     // 5 left, 5 above
    };
    for (const Case& c : cases) {
        auto img = committed(7, 7, value);
        img->Convolve(single(11, c.r, c.c).data(), 11, 1);
        expectPicture(img->pixels, *img, [&](int x, int y) { return value(c.col[x], c.row[y]); },
                      "tap " + std::to_string(c.r) + ", " + std::to_string(c.c));
    }
}

TEST(Convolution, LargeKernelsSumInSixtyFourBits)
{
    // 17 × 17 weights of 32767 over white: 289 × 32767 × 255 does not fit 32 bits.
    const int n = 17, divisor = 289 * 32767;
    const std::vector<int16_t> k(size_t(n) * n, 32767);
    struct Case { Method m; int want; };
    for (Case c : {Case{Method::Convolve, 255}, {Method::Inverted, 0}, {Method::Over, 255}, {Method::Unsharp, 255}}) {
        auto img = grey(20, 18, [](int, int) { return 255; });
        const uint8_t* out = run(*img, c.m, k, n, divisor);
        expectPicture(out, *img, [&](int, int) { return Bgr{c.want, c.want, c.want}; }, nameOf(c.m));
    }
    auto img = grey(20, 18, [](int x, int) { return x < 10 ? 255 : 254; });
    img->Convolve(k.data(), n, divisor);
    EXPECT_EQ(at(img->pixels, *img, 0, 0)[0], 255);   // columns 8 .. 0 .. 8, all 255
    EXPECT_EQ(at(img->pixels, *img, 8, 9)[0], 254);   // columns 0 .. 16: 10 × 255 and 7 × 254
}
