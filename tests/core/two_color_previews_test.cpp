// The two-colour dialog's previews: the two-colour filter's bytes, the gradations on both
// bases with worked values at the ends of the bias range, the distance pairs' centres
// and reach, and the fade-outs.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/TwoColorPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tc = preview::two_color;

using testing_support::greyBuffer;

namespace {

// Channels are kept as ints in r, g, b order, while the buffers store b, g, r.
struct Rgb {
    int r, g, b;
};

// Packs the colour for the routines and filters that take a colour reference. The channels are
// narrowed to bytes.
uint32_t ref(const Rgb& c) { return core::makeColorRef(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)); }

// Compares one pixel with c. The buffer holds blue at byte 0 and red at byte 2.
bool is(const preview::Buffer& b, int x, int y, const Rgb& c)
{
    const uint8_t* p = b.pixel(x, y);
    return p[0] == c.b && p[1] == c.g && p[2] == c.r;
}

// Prints the pixel as rgb, reading its bytes in reverse so that red comes first.
std::string describe(const preview::Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") = rgb(" + std::to_string(p[2]) + ", " +
           std::to_string(p[1]) + ", " + std::to_string(p[0]) + ")";
}

// A gradation routine with its colours, centre and bias bound: (source, target, w, h).
using Gradation = std::function<void(const preview::Buffer&, preview::Buffer&, uint32_t, uint32_t, double, int, int)>;
using Centred = void (*)(const preview::Buffer&, preview::Buffer&, uint32_t, uint32_t, int, int, double, int, int,
                         preview::Progress*);
using Linear = void (*)(const preview::Buffer&, preview::Buffer&, uint32_t, uint32_t, double, int, int,
                        preview::Progress*);

// Adapts a left-right or top-bottom routine to the common gradation form by passing no progress
// object.
Gradation linear(Linear f)
{
    return [f](const preview::Buffer& s, preview::Buffer& d, uint32_t c1, uint32_t c2, double bias, int w, int h) {
        f(s, d, c1, c2, bias, w, h, nullptr);
    };
}

// Binds a fixed centre (px, py) so that centred routines take the same arguments as the linear
// ones.
Gradation centred(Centred f, int px, int py)
{
    return [f, px, py](const preview::Buffer& s, preview::Buffer& d, uint32_t c1, uint32_t c2, double bias, int w,
                       int h) { f(s, d, c1, c2, px, py, bias, w, h, nullptr); };
}

// The black base is worked on a white picture and the white base on a black one: both then
// show the mixed colour itself.
struct Base {
    const char* name;
    // True for the white base, which is run on a black picture; false for the black base, run on a
    // white one.
    bool white;
};
// Each test that loops over these runs every case once on each base.
constexpr Base kBases[] = {{"black base on white", false}, {"white base on black", true}};

} // namespace

// PreviewTwoColor must give the filter's exact bytes for white over blue, black over white, and an
// arbitrary pair.
TEST(TwoColorPreviews, TwoColorGivesTheFiltersBytes)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    constexpr int kW = 256, kH = 3;
    CQvImage pic;
    testing_support::loadEveryByteValue(pic, kW, kH);
    // The source is read once from the base pixels and reused for all three pairs.
    const preview::Buffer source = testing_support::topDownBuffer(pic, pic.basePixels);
    const std::pair<Rgb, Rgb> pairs[] = {
        {{255, 255, 255}, {0, 0, 255}}, {{0, 0, 0}, {255, 255, 255}}, {{17, 200, 93}, {250, 3, 128}}};
    for (const auto& [light, dark] : pairs) {
        preview::Buffer out(kW, kH);
        tc::PreviewTwoColor(source, out, ref(light), ref(dark), kW, kH);
        pic.TwoColorFilter(uint8_t(light.r), uint8_t(light.g), uint8_t(light.b), uint8_t(dark.r), uint8_t(dark.g),
                           uint8_t(dark.b));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The picture's rows are stored bottom-up, so top-down row y is stored as row kH −
                // 1 − y.
                const uint8_t* f = pic.pixels + size_t(kH - 1 - y) * pic.Stride() + size_t(x) * 3;
                const uint8_t* p = out.pixel(x, y);
                // An assertion stops at the first wrong pixel, so a bad pair reports one pixel
                // rather than hundreds.
                ASSERT_TRUE(std::equal(f, f + 3, p)) << describe(out, x, y) << " light " << light.r;
            }
    }
}

TEST(TwoColorPreviews, BothColoursWhiteShowTheLumaOnBlackAndWhiteOnWhite)
{
    constexpr int kW = 9, kH = 7;
    struct Case {
        const char* name;
        Gradation black, white;
        // Biases whose weights add up to the divisor: the linear pairs' sums have a fraction
        // elsewhere, which strengthens the mix.
        std::vector<double> biases;
    };
    // For the linear pairs only bias 0.5 is tried: the inline note says their weights reach the
    // divisor only there.
    const std::vector<double> linearBias = {0.5};
    const std::vector<double> distanceBias = {0.5, 1.0, 1.5};
    const Case cases[] = {
        {"left-right", linear(tc::PreviewLeftRightBlack), linear(tc::PreviewLeftRightWhite), linearBias},
        {"top-bottom", linear(tc::PreviewTopBottomBlack), linear(tc::PreviewTopBottomWhite), linearBias},
        {"circle", centred(tc::PreviewCircleBlack, 4, 3), centred(tc::PreviewCircleWhite, 4, 3), distanceBias},
        {"centre-sides", centred(tc::PreviewCenterSidesBlack, 4, 3), centred(tc::PreviewCenterSidesWhite, 4, 3),
         distanceBias},
        {"centre-up-down", centred(tc::PreviewCenterUpDownBlack, 4, 3),
         centred(tc::PreviewCenterUpDownWhite, 4, 3), distanceBias},
        {"corner", centred(tc::PreviewCornerBlack, 9, 7), centred(tc::PreviewCornerWhite, 9, 7), distanceBias},
    };
    // Coloured pixels whose luma lies between whole levels, and greys.
    preview::Buffer source(kW, kH);
    // Blue steps by 29 across and green by 41 down. Red alternates between x × 20 and 255 − x ×
    // 20, so neighbouring pixels differ in colour. Example: at (2, 1), x + y is odd, so red is 255
    // − 40 = 215.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = source.pixel(x, y);
            p[0] = uint8_t(x * 29);
            p[1] = uint8_t(y * 41);
            p[2] = uint8_t((x + y) % 2 ? 255 - x * 20 : x * 20);
        }
    for (const Case& c : cases)
        for (double bias : c.biases) {
            preview::Buffer black(kW, kH), white(kW, kH);
            // 0xFFFFFF makes both colours white, so any mix of them is white too.
            c.black(source, black, 0xFFFFFF, 0xFFFFFF, bias, kW, kH);
            c.white(source, white, 0xFFFFFF, 0xFFFFFF, bias, kW, kH);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint8_t* s = source.pixel(x, y);
                    // lumaBGR is given the bytes in the order red, green, blue, as it stands. The
                    // result is truncated to int before being compared.
                    const int luma = int(core::lumaBGR(s[2], s[1], s[0]));
                    const uint8_t* g = black.pixel(x, y);
                    // Two equal colours mix to that colour or a rounding error under it.
                    EXPECT_TRUE(g[0] == g[1] && g[1] == g[2] && (g[0] == luma || g[0] == luma - 1))
                        << c.name << " at " << bias << " " << describe(black, x, y) << " luma " << luma;
                    EXPECT_TRUE(is(white, x, y, {255, 255, 255})) << c.name << " at " << bias << " "
                                                                  << describe(white, x, y);
                }
        }
}

TEST(TwoColorPreviews, LinearGradationsAndFadesAtTheEndsOfTheBiasRange)
{
    // c1 and c2 differ in every channel, so a pixel can be recognised as one or the other without
    // doubt.
    constexpr int kW = 5, kH = 4;
    const Rgb c1{200, 100, 50}, c2{50, 255, 1};
    const Rgb picture{100, 100, 100}, black{0, 0, 0};
    enum class Line { First, Last };
    struct Case {
        const char* name;
        // Runs the routine over a grey source of the given level.
        std::function<void(const preview::Buffer&, preview::Buffer&, double, bool whiteBase)> run;
        double bias;
        bool columns;   // the black line is a column (else a row)
        Line line;
        Rgb elsewhere;
        bool gradation; // worked on both bases (fades: on the grey picture only)
    };
    // Both routines are captured by value and the matching one is chosen at each call.
    const auto grad = [&](Linear blackBase, Linear whiteBase) {
        return [=](const preview::Buffer& s, preview::Buffer& d, double bias, bool white) {
            (white ? whiteBase : blackBase)(s, d, ref(c1), ref(c2), bias, kW, kH, nullptr);
        };
    };
    using Fade = void (*)(const preview::Buffer&, preview::Buffer&, uint32_t, double, int, int, preview::Progress*);
    // Fades take only colour 2, which they blend with the picture.
    const auto fade = [&](Fade f) {
        return [=](const preview::Buffer& s, preview::Buffer& d, double bias, bool) {
            f(s, d, ref(c2), bias, kW, kH, nullptr);
        };
    };
    const auto leftRight = grad(tc::PreviewLeftRightBlack, tc::PreviewLeftRightWhite);
    const auto topBottom = grad(tc::PreviewTopBottomBlack, tc::PreviewTopBottomWhite);
    // Each case names one row or column that must be black, with every other pixel showing
    // c.elsewhere. Example: left-right at bias 0 gives a black column 0 and colour 2 in columns 1
    // to 4.
    const Case cases[] = {
        {"left-right", leftRight, 0.0, true, Line::First, c2, true},
        {"left-right", leftRight, 1.0, true, Line::Last, c1, true},
        {"top-bottom", topBottom, 0.0, false, Line::First, c2, true},
        {"top-bottom", topBottom, 1.0, false, Line::Last, c1, true},
        {"fade right", fade(tc::PreviewFadeRight), 0.0, true, Line::First, c2, false},
        {"fade right", fade(tc::PreviewFadeRight), 1.0, true, Line::Last, picture, false},
        {"fade down", fade(tc::PreviewFadeDown), 0.0, false, Line::First, c2, false},
        {"fade down", fade(tc::PreviewFadeDown), 1.0, false, Line::Last, picture, false},
        {"fade left", fade(tc::PreviewFadeLeft), 0.0, true, Line::First, picture, false},
        {"fade left", fade(tc::PreviewFadeLeft), 1.0, true, Line::Last, c2, false},
        {"fade up", fade(tc::PreviewFadeUp), 0.0, false, Line::First, picture, false},
        {"fade up", fade(tc::PreviewFadeUp), 1.0, false, Line::Last, c2, false},
    };
    for (const Case& c : cases)
        for (const Base& base : kBases) {
            // Fades are worked only once, on the grey picture, so the white-base pass is skipped
            // for them.
            if (!c.gradation && base.white)
                continue;
            // A gradation runs on a picture opposite to its base, so the mixed colour appears
            // unchanged. Fades run on grey 100, which they show as `picture`.
            const preview::Buffer source = c.gradation ? greyBuffer(kW, kH, base.white ? 0 : 255) : greyBuffer(kW, kH, 100);
            preview::Buffer out(kW, kH);
            c.run(source, out, c.bias, base.white);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const int along = c.columns ? x : y;
                    const int last = (c.columns ? kW : kH) - 1;
                    // The line is column 0 or row 0 for Line::First, and column 4 or row 3 for
                    // Line::Last.
                    const bool onLine = along == (c.line == Line::First ? 0 : last);
                    EXPECT_TRUE(is(out, x, y, onLine ? black : c.elsewhere))
                        << c.name << " at " << c.bias << ", " << base.name << ": " << describe(out, x, y);
                }
        }
}

TEST(TwoColorPreviews, CircleReachesColourTwoAtTheFarthestCornerOrAtHalfItsDistance)
{
    // Centred at the top-left corner of a 7 × 9 pane: the farthest corner (6, 8) lies 10 away.
    constexpr int kW = 7, kH = 9;
    // Magenta and green differ in all three channels, so neither can be mistaken for a mix.
    const Rgb c1{255, 0, 255}, c2{0, 255, 0};
    for (const Base& base : kBases)
        for (double bias : {1.0, 0.5}) {
            // The picture is opposite to the base, as in kBases, so the output shows the colours
            // themselves.
            const preview::Buffer source = greyBuffer(kW, kH, base.white ? 0 : 255);
            preview::Buffer out(kW, kH);
            (base.white ? tc::PreviewCircleWhite : tc::PreviewCircleBlack)(source, out, ref(c1), ref(c2), 0, 0, bias,
                                                                         kW, kH, nullptr);
            // At distance 0 the centre takes colour 1 on both bases and at both biases.
            EXPECT_TRUE(is(out, 0, 0, c1)) << base.name << " centre";
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    // Colour 2 from 10 × bias on, held there beyond by the clamp.
                    const bool reached = std::sqrt(double(x * x + y * y)) >= 10.0 * bias;
                    EXPECT_EQ(is(out, x, y, c2), reached)
                        << base.name << " at " << bias << ": " << describe(out, x, y);
                }
        }
}

TEST(TwoColorPreviews, DistancePairsCentreColourOneAndReachColourTwoAtTheirLargestDistance)
{
    // '1' colour 1, '2' colour 2, '.' a mix of both; bias 1, rows from the top.
    const Rgb c1{255, 0, 255}, c2{0, 255, 0};
    struct Case {
        const char* name;
        // The black-base and white-base routines of one shape, called through the same Centred
        // signature.
        Centred black, white;
        int w, h, px, py;
        std::vector<std::string> map;
    };
    const Case cases[] = {
        // Centre (w / 2, h / 2) of an even width: the left edge is the farther side.
        {"centre-sides", tc::PreviewCenterSidesBlack, tc::PreviewCenterSidesWhite, 8, 3, 4, 1,
         {"2...1...", "2...1...", "2...1..."}},
        {"centre-sides, odd width", tc::PreviewCenterSidesBlack, tc::PreviewCenterSidesWhite, 7, 2, 3, 1,
         {"2..1..2", "2..1..2"}},
        {"centre-up-down", tc::PreviewCenterUpDownBlack, tc::PreviewCenterUpDownWhite, 3, 5, 1, 2,
         {"222", "...", "111", "...", "222"}},
        // From one pixel beyond the bottom-right corner: column 0 is 6 away, as far as any.
        {"corner from (w, h)", tc::PreviewCornerBlack, tc::PreviewCornerWhite, 6, 4, 6, 4,
         {"2.....", "2.....", "2.....", "2....."}},
        {"corner from the middle", tc::PreviewCornerBlack, tc::PreviewCornerWhite, 6, 4, 3, 2,
         {"2.....", "2.....", "2..1..", "2....."}},
        {"corner from (0, h)", tc::PreviewCornerBlack, tc::PreviewCornerWhite, 3, 5, 0, 5,
         {"222", "...", "...", "...", "..."}},
        // M is the farthest corner's distance truncated: √20 gives 4, so column 0, 4 to √20
        // away, takes colour 2 (beyond 4 held there by the clamp).
        {"circle from (w, 0)", tc::PreviewCircleBlack, tc::PreviewCircleWhite, 4, 3, 4, 0,
         {"2...", "2...", "2..."}},
        {"circle from the middle of a 3 × 3 pane", tc::PreviewCircleBlack, tc::PreviewCircleWhite, 3, 3, 1, 1,
         {"222", "212", "222"}},
    };
    // Every map is checked on both bases, with colour 1 and colour 2 in the same positions.
    for (const Case& c : cases)
        for (const Base& base : kBases) {
            const preview::Buffer source = greyBuffer(c.w, c.h, base.white ? 0 : 255);
            preview::Buffer out(c.w, c.h);
            (base.white ? c.white : c.black)(source, out, ref(c1), ref(c2), c.px, c.py, 1.0, c.w, c.h, nullptr);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const char want = c.map[size_t(y)][size_t(x)];
                    // A pixel that equals neither colour exactly counts as a mix.
                    const char got = is(out, x, y, c1) ? '1' : is(out, x, y, c2) ? '2' : '.';
                    EXPECT_EQ(got, want) << c.name << ", " << base.name << ": " << describe(out, x, y);
                }
        }
}
