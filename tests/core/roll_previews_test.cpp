// The roll arguments shared by the roll commands and their dialog, and the dialog's four
// previews: the filters' bytes at scale 1, a whole turn, the edge shading, the turned card.
#include "commands/RollArguments.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/RollPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace preview::roll;
using testing_support::loadTopDown;
using testing_support::topDownBuffer;
using testing_support::greyBuffer;

namespace {

using Fill = std::function<void(int x, int y, uint8_t* bgr)>;

// Rows from the top.
preview::Buffer buffer(int w, int h, const Fill& fill)
{
    // Builds a w × h buffer and hands fill the three bytes of each pixel, so a test can set any
    // pattern without touching the buffer's layout.
    preview::Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fill(x, y, b.pixel(x, y));
    return b;
}

// Each channel mixes x and y differently and wraps through uint8_t, so neighbouring columns and
// rows differ; at (10, 2) the bytes are 76, 136 (130 xor 10) and 72.
void pattern(int x, int y, uint8_t* p)
{
    p[0] = uint8_t(x * 7 + y * 3);
    p[1] = uint8_t((x * 13) ^ (y * 5));
    p[2] = uint8_t(30 + x * 2 + y * 11);
}

// Walks only a's height, so b must be at least as tall as a.
bool sameColumn(const preview::Buffer& a, int ca, const preview::Buffer& b, int cb)
{
    for (int y = 0; y < a.height; ++y)
        if (!std::equal(a.pixel(ca, y), a.pixel(ca, y) + 3, b.pixel(cb, y)))
            return false;
    return true;
}

bool allEqual(const uint8_t* p, uint8_t v) { return p[0] == v && p[1] == v && p[2] == v; }

} // namespace

TEST(RollArguments, ShadingAndStartFromTheSliderPositions)
{
    struct Case {
        int shade, angle, extent;
        double shading;
        int start;
    };
    // The cases bear out shading = −30 · shade / extent and start = angle · extent / 360
    // truncated: shade 50 at extent 100 gives −15.0, shade −100 at 200 gives 15.0, angle 90 at 200
    // gives 50, and extent 0 gives 0 for both.
    const Case cases[] = {
        {0, 0, 200, 0.0, 0},
        {50, 0, 200, -7.5, 0},
        {-100, 0, 200, 15.0, 0},
        {0, 90, 200, 0.0, 50},
        {0, 360, 200, 0.0, 200},
        {0, 1, 359, 0.0, 0},          // 359 / 360 truncates to 0
        {0, 359, 7, 0.0, 6},          // 2513 / 360 = 6.98
        {50, 90, 100, -15.0, 25},     // the vertical roll passes the height
        {100, 360, 0, 0.0, 0},        // no extent, no roll
    };
    for (const Case& c : cases) {
        const edit::RollArguments a = edit::rollArguments(c.shade, c.angle, c.extent);
        EXPECT_DOUBLE_EQ(a.shading, c.shading) << c.shade << " " << c.angle << " " << c.extent;
        EXPECT_EQ(a.start, c.start) << c.shade << " " << c.angle << " " << c.extent;
    }
}

TEST(RollPreview, AtScaleOneGivesTheRollFiltersBytes)
{
    // Filter calls made while scoped lives report to this recording host.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    constexpr int kW = 57, kH = 44;
    const preview::Buffer source = buffer(kW, kH, pattern);
    struct Setting {
        int shade, angle;
    };
    for (const Setting& s : {Setting{0, 0}, Setting{100, 0}, Setting{-100, 90}, Setting{37, 200}, Setting{-5, 360}}) {
        SCOPED_TRACE(testing::Message() << "shade " << s.shade << " angle " << s.angle);
        {
            const edit::RollArguments a = edit::rollArguments(s.shade, s.angle, kW);
            // Black, so a column or row inside the compared span that the preview leaves unwritten
            // fails.
            preview::Buffer out = greyBuffer(kW, kH, 0);
            // Scale 1 with the region the whole picture, so the preview must reproduce the filter
            // byte for byte.
            PreviewRollHorizontal(source, out, 1.0f, a.shading, a.start, kW, kH);
            CQvImage pic;
            loadTopDown(pic, source);
            pic.RollHorizontal(a.shading, a.start);
            // The filter shrinks the picture to the roll's diameter: F = int(57 / 2π) = 9, so 18
            // columns are compared and the preview's columns from 18 on are not checked.
            const int F = int(kW / (2 * 3.14159265358979));
            ASSERT_EQ(pic.width, 2 * F);
            const preview::Buffer expected = topDownBuffer(pic, pic.pixels);
            for (int x = 0; x < 2 * F; ++x)
                EXPECT_TRUE(sameColumn(out, x, expected, x)) << "column " << x;
        }
        {
            const edit::RollArguments a = edit::rollArguments(s.shade, s.angle, kH);
            preview::Buffer out = greyBuffer(kW, kH, 0);
            PreviewRollVertical(source, out, 1.0f, a.shading, a.start, kW, kH);
            CQvImage pic;
            loadTopDown(pic, source);
            pic.RollVertical(a.shading, a.start);
            // For the height 44, F = int(44 / 2π) = 7, so the rolled picture is 14 rows high.
            const int F = int(kH / (2 * 3.14159265358979));
            ASSERT_EQ(pic.height, 2 * F);
            const preview::Buffer expected = topDownBuffer(pic, pic.pixels);
            for (int y = 0; y < 2 * F; ++y)
                EXPECT_TRUE(std::equal(out.pixel(0, y), out.pixel(0, y) + kW * 3, expected.pixel(0, y)))
                    << "row " << y;
        }
    }
}

TEST(RollPreview, WritesTwoRadiiAndAWholeTurnGivesTheSamePicture)
{
    // A picture of 120 × 90 shown at half size: the scaled picture is 60 × 45 in a larger
    // pane, whose unwritten part keeps its look (7).
    constexpr int kW = 60, kH = 45, kPaneW = 70, kPaneH = 50;
    const float f = 0.5f;
    const preview::Buffer source = buffer(kPaneW, kPaneH, pattern);
    struct Case {
        bool horizontal;
        int extent;
    };
    for (const Case& c : {Case{true, kW}, Case{false, kH}}) {
        SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
        const auto run = [&](int angle) {
            // The arguments come from twice the scaled extent, the full picture's 120 or 90, while
            // the preview works on the half-size region.
            const edit::RollArguments a = edit::rollArguments(0, angle, c.extent * 2);
            preview::Buffer out = greyBuffer(kPaneW, kPaneH, 7);
            (c.horizontal ? PreviewRollHorizontal : PreviewRollVertical)(source, out, f, a.shading, a.start, kW, kH,
                                                                         nullptr);
            return out;
        };
        const preview::Buffer zero = run(0);
        // F = int(60 / 2π) = 9 across and int(45 / 2π) = 7 down, so 18 columns or 14 rows are
        // written.
        const int F = int(c.extent / (2 * 3.14159265358979));
        for (int y = 0; y < kPaneH; ++y)
            for (int x = 0; x < kPaneW; ++x) {
                const int along = c.horizontal ? x : y;
                const int across = c.horizontal ? y : x;
                // Written means within 2F along the roll and within the region across it; only the
                // pixels outside that are checked, and each must keep its 7.
                const bool written = along < 2 * F && across < (c.horizontal ? kH : kW);
                if (!written) {
                    ASSERT_TRUE(allEqual(zero.pixel(x, y), 7)) << x << ", " << y;
                }
            }
        // At shading 0 the middle column (row) faces the viewer: a quarter turn on.
        const int middleSource = int(c.extent * (3.14159265358979 / 2) / (2 * 3.14159265358979) + 0.5);
        if (c.horizontal)
            EXPECT_TRUE(std::equal(zero.pixel(F, 0), zero.pixel(F, 0) + 3, source.pixel(middleSource, 0)));
        else
            EXPECT_TRUE(std::equal(zero.pixel(0, F), zero.pixel(0, F) + 3, source.pixel(0, middleSource)));
        // The start 2 × extent at scale 0.5 is one whole scaled extent.
        EXPECT_EQ(run(360), zero);
        // A quarter turn starts at 30 on the full width, 15 scaled, so the picture must change.
        EXPECT_NE(run(90), zero);
    }
}

TEST(RollPreview, ShadingDrivesTheEdgesTowardWhiteOrBlackAndLeavesTheFront)
{
    constexpr int kW = 80, kH = 60;
    const preview::Buffer source = greyBuffer(kW, kH, 120);
    struct Case {
        bool horizontal;
        int shade;
        uint8_t edge;
    };
    for (const Case& c : {Case{true, 100, 255}, Case{true, -100, 0}, Case{false, 100, 255}, Case{false, -100, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.horizontal ? "horizontal " : "vertical ") << c.shade);
        const int extent = c.horizontal ? kW : kH;
        // At angle 0 only the shading matters: shade ±100 gives ∓37.5 at extent 80 and ∓50 at 60.
        const edit::RollArguments a = edit::rollArguments(c.shade, 0, extent);
        preview::Buffer out = source;
        (c.horizontal ? PreviewRollHorizontal : PreviewRollVertical)(source, out, 1.0f, a.shading, a.start, kW, kH,
                                                                     nullptr);
        const int F = int(extent / (2 * 3.14159265358979));
        const auto at = [&](int along) { return c.horizontal ? out.pixel(along, 5) : out.pixel(5, along); };
        EXPECT_TRUE(allEqual(at(0), c.edge));
        EXPECT_TRUE(allEqual(at(2 * F - 1), c.edge));
        EXPECT_TRUE(allEqual(at(F), 120));
    }
}

TEST(TurnPreview, AngleZeroKeepsThePictureAndNearlyARightAngleShowsTheBackground)
{
    // An odd width keeps the centre column at ±89°; on the even height the bottom margin
    // covers the centre row as well.
    constexpr int kW = 51, kH = 40;
    const preview::Buffer source = buffer(kW, kH, pattern);
    // The asserts below read this colour back as the bytes 0, 255, 0.
    const uint32_t green = 0x00FF00;
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        const auto run = [&](double x, int angle) {
            preview::Buffer out = greyBuffer(kW, kH, 7);
            (horizontal ? PreviewTurnHorizontal : PreviewTurnVertical)(source, out, x, angle, green, kW, kH, nullptr);
            return out;
        };
        EXPECT_EQ(run(300, 0), source);
        EXPECT_EQ(run(0, 0), source);
        // ±89°: every column (row) but an odd extent's centre line takes the colour.
        for (int angle : {89, -89}) {
            const preview::Buffer out = run(300, angle);
            const int extent = horizontal ? kW : kH;
            // For the width 51 the centre column 25 survives; the height 40 has no centre line,
            // marked by −1, so every pixel must take the colour.
            const int centre = extent % 2 == 1 ? extent / 2 : -1;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint8_t* p = out.pixel(x, y);
                    if ((horizontal ? x : y) == centre)
                        ASSERT_TRUE(std::equal(p, p + 3, source.pixel(x, y))) << x << ", " << y;
                    else
                        ASSERT_TRUE(p[0] == 0 && p[1] == 255 && p[2] == 0) << angle << " at " << x << ", " << y;
                }
        }
    }
}

TEST(TurnPreview, ShadeBrightensOneHalfAndDarkensTheOther)
{
    constexpr int kW = 40, kH = 30;
    const preview::Buffer source = greyBuffer(kW, kH, 100);
    struct Case {
        bool horizontal;
        double x;
        int angle;
        bool firstHalfBrighter;
    };
    for (const Case& c : {Case{true, 300, 45, true}, Case{true, 300, -45, false}, Case{false, 300, 45, true},
                          Case{false, -300, 45, false}}) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.x << " " << c.angle);
        preview::Buffer out = source;
        (c.horizontal ? PreviewTurnHorizontal : PreviewTurnVertical)(source, out, c.x, c.angle, 0, kW, kH, nullptr);
        const int extent = c.horizontal ? kW : kH;
        const int d = extent / 2;
        // First visible line: for 40 columns d = 20 and m = 20 − int(20 cos 45°) = 6; for 30 rows
        // d = 15 and m = 15 − 10 = 5.
        const int m = d - int(d * std::cos(std::abs(c.angle) * 3.14159265358979 / 180));
        const auto at = [&](int along) { return c.horizontal ? out.pixel(along, 3)[1] : out.pixel(3, along)[1]; };
        EXPECT_EQ(at(d), 100);
        // The first visible line is brighter and the last darker exactly when firstHalfBrighter;
        // the negative angle, or for the vertical case the negative x, swaps the sides.
        EXPECT_EQ(at(m) > 100, c.firstHalfBrighter) << int(at(m));
        EXPECT_EQ(at(extent - m - 1) < 100, c.firstHalfBrighter) << int(at(extent - m - 1));
        EXPECT_EQ(at(m - 1), 0);
        EXPECT_EQ(at(extent - m), 0);
    }
}
