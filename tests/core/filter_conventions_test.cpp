/*
 * Tests the conventions the core filters share: the seeded random sequence, the saturating
 * conversions to byte and int, border mirroring and the opposite-offset source lookup, the luma
 * and colour-difference model with colour references, and the progress accounting of RowStep. The
 * two helper filters at the end read basePixels and write pixels, and build one RowStep per row.
 * Each RowStep talks to the host installed by ScopedHost for the enclosing scope. The RowStep
 * tests check that host's counters and the order of its calls.
 */
#include "core/Borders.h"
#include "core/Color.h"
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <algorithm>
#include <string>
#include <vector>

TEST(CrtRand, FirstDrawsAfterSeedZero)
{
    // The first six draws after seeding with 0. The round loop checks that seeding again gives the
    // same six.
    const std::vector<int> expected = {38, 7719, 21238, 2437, 8855, 11797};
    for (int round = 0; round < 2; ++round) {   // seeding again restarts the sequence
        core::CrtRand::seed(0);
        std::vector<int> got;
        for (size_t i = 0; i < expected.size(); ++i)
            got.push_back(core::CrtRand::next());
        EXPECT_EQ(got, expected);
    }
}

TEST(ByteConversion, RealAndIntegerTables)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct RealCase { double v; int byte; };
    // byteFromReal truncates toward zero, then clamps to 0..255: 255.4 gives 255, 127.99 gives 127
    // and −0.3 gives 0. NaN gives 0, and the infinities saturate.
    for (RealCase c : {RealCase{255.0, 255}, {255.4, 255}, {-0.3, 0}, {127.99, 127}, {254.9, 254},
                       {-0.5, 0}, {0.0, 0}, {1e300, 255}, {nan, 0}, {inf, 255}, {-inf, 0}})
        EXPECT_EQ(core::byteFromReal(c.v), c.byte) << c.v;

    struct IntCase { int v; int byte; };
    // byteFromInt clamps every int, including INT_MIN and INT_MAX, into 0..255 without wrapping.
    for (IntCase c : {IntCase{256, 255}, {255, 255}, {0, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 255}, {17, 17}})
        EXPECT_EQ(core::byteFromInt(c.v), c.byte) << c.v;

    // Reals to int truncate toward zero and saturate; NaN gives 0.
    struct TruncCase { double v; int i; };
    // −2147483648.5 truncates to INT_MIN itself, so that edge must not be taken as an overflow.
    for (TruncCase c : {TruncCase{-7.9, -7}, {7.9, 7}, {nan, 0}, {1e300, INT_MAX}, {-1e300, INT_MIN},
                        {inf, INT_MAX}, {-2147483648.5, INT_MIN}})
        EXPECT_EQ(core::truncToInt(c.v), c.i) << c.v;
}

TEST(Borders, MirroringTable)
{
    struct Case { int i, n, out; };
    // Indices reflect about the edges without repeating the edge pixel. The cases fit a period of
    // 2·(n − 1): for n = 5, 13 becomes 5 and then 3, and −9 becomes 7 and then 1. Sizes of 1 and 0
    // always give 0.
    const Case cases[] = {
        {-1, 5, 1}, {-2, 5, 2}, {5, 5, 3}, {6, 5, 2}, {0, 5, 0}, {4, 5, 4},
        {-9, 5, 1}, {13, 5, 3},                 // beyond one reflection: reflected again
        {INT_MIN, 5, 0}, {INT_MAX, 5, 1},       // no overflow, no long loop
        {-1, 2, 1}, {2, 2, 0}, {7, 1, 0}, {3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::mirrorIndex(c.i, c.n), c.out) << c.i << " in " << c.n;
}

TEST(Borders, OppositeOffsetTriesFourSourcesInOrder)
{
    using core::PixelPos;
    struct Case { int y, x, dy, dx; std::optional<PixelPos> src; };
    // Picture 4 wide, 3 high.
    const Case cases[] = {
        {1, 1, 1, 1, PixelPos{2, 2}},     // (y+dy, x+dx)
        {2, 0, 1, 1, PixelPos{1, 1}},     // (y-dy, x+dx)
        {0, 3, 1, 1, PixelPos{1, 2}},     // (y+dy, x-dx)
        {2, 3, 1, 1, PixelPos{1, 2}},     // (y-dy, x-dx)
        {0, 0, -1, -1, PixelPos{1, 1}},
        {1, 1, 0, 0, PixelPos{1, 1}},
        {1, 1, 5, 5, std::nullopt},       // nowhere inside: not written
        {1, 1, INT_MIN, INT_MAX, std::nullopt},
    };
    // The four sources are tried in the order listed, and the first inside the 4 × 3 picture wins.
    // For (2, 0) by (1, 1), row 3 is outside, so the source is (1, 1). Offsets of INT_MIN and
    // INT_MAX must give no source rather than overflow.
    for (const Case& c : cases)
        EXPECT_EQ(core::oppositeOffsetSource(c.y, c.x, c.dy, c.dx, 4, 3), c.src)
            << c.y << "," << c.x << " by " << c.dy << "," << c.dx;
}

TEST(ColorModel, SummationOrderAndBackConversion)
{
    // The two luma orders differ in the last bit, and so in the truncated byte.
    EXPECT_EQ(core::byteFromReal(core::lumaRGB(1, 1, 1)), 0);
    EXPECT_EQ(core::byteFromReal(core::lumaBGR(1, 1, 1)), 1);
    EXPECT_EQ(core::byteFromReal(core::lumaRGB(1, 5, 25)), 6);
    EXPECT_EQ(core::byteFromReal(core::lumaBGR(1, 5, 25)), 5);

    // The expected values are red minus luma and blue minus luma: 255 − 76.5 = 178.5 and 100 − 11
    // = 89.
    EXPECT_DOUBLE_EQ(core::redDiff(255, 0, 0), 178.5);
    EXPECT_DOUBLE_EQ(core::blueDiff(0, 0, 100), 89.0);
    // Expects 90 degrees, scaled by the ratio of the literal π to core::kPi, so the expected value
    // follows kPi's own rounding. chromaOf is the length of (3, 4).
    EXPECT_DOUBLE_EQ(core::hueOf(1, 0), 90.0 * 3.141592653589793 / core::kPi);
    EXPECT_DOUBLE_EQ(core::chromaOf(3, 4), 5.0);

    // Luma, chroma and hue must convert back to the same red, green and blue within 1e-9, for
    // mixed, pure and grey colours alike.
    for (const core::RealRgb c : {core::RealRgb{200, 100, 50}, {0, 255, 0}, {12, 34, 250}, {128, 128, 128}}) {
        const double y = core::lumaRGB(c.r, c.g, c.b);
        const double rd = core::redDiff(c.r, c.g, c.b);
        const double bd = core::blueDiff(c.r, c.g, c.b);
        const core::RealRgb back = core::fromLumaChromaHue(y, core::chromaOf(rd, bd), core::hueOf(rd, bd));
        EXPECT_NEAR(back.r, c.r, 1e-9);
        EXPECT_NEAR(back.g, c.g, 1e-9);
        EXPECT_NEAR(back.b, c.b, 1e-9);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN luma must still end as byte 0 once it goes through byteFromReal.
    EXPECT_EQ(core::byteFromReal(core::fromLumaChromaHue(nan, 1, 1).g), 0);

    // Red sits in the low byte, then green, then blue: 10, 20 and 30 give 0x1E140A.
    const uint32_t ref = core::makeColorRef(10, 20, 30);
    EXPECT_EQ(ref, 0x1E140Au);
    EXPECT_EQ(core::colorRefRed(ref), 10);
    EXPECT_EQ(core::colorRefGreen(ref), 20);
    EXPECT_EQ(core::colorRefBlue(ref), 30);
}

namespace {

// Records the order of the host calls of a row step.
class OrderHost : public core::RecordingHost {
public:
    // Each override logs its name, then forwards to RecordingHost, so the counters the other test
    // reads still move.
    std::vector<std::string> calls;
    void showProgress() override { calls.push_back("show"); RecordingHost::showProgress(); }
    void setProgressPos(int p) override { calls.push_back("pos"); RecordingHost::setProgressPos(p); }
    void pumpEvents() override { calls.push_back("pump"); RecordingHost::pumpEvents(); }
    void disableMainWindow() override { calls.push_back("disable"); RecordingHost::disableMainWindow(); }
    void beginWaitCursor() override { calls.push_back("wait"); RecordingHost::beginWaitCursor(); }
    void endWaitCursor() override { calls.push_back("endwait"); RecordingHost::endWaitCursor(); }
};

// A one-pass filter: inverts base into pixels, one step per row.
void invertOnePass(CQvImage& img, std::vector<std::string>* log = nullptr)
{
    // The base is read and pixels is written. Each row is Stride bytes apart, so padding bytes are
    // skipped by the inner loop.
    img.EnsurePixels();
    const size_t stride = img.Stride();
    for (int y = 0; y < img.height; ++y) {
        // Building the step makes the host calls before the row's work; its destruction at the end
        // of the iteration ends the wait cursor.
        core::RowStep step;
        if (log)
            log->push_back("row");
        for (int i = 0; i < img.width * 3; ++i)
            img.pixels[y * stride + i] = static_cast<uint8_t>(255 - img.basePixels[y * stride + i]);
    }
}

// A two-pass filter: a copy of the base, then the effect; each pass steps once per row.
void invertTwoPass(CQvImage& img)
{
    img.EnsurePixels();
    const size_t stride = img.Stride();
    for (int y = 0; y < img.height; ++y) {
        core::RowStep step;
        // The whole stride is copied, padding included, before the second pass inverts in place.
        std::copy(img.basePixels + y * stride, img.basePixels + (y + 1) * stride, img.pixels + y * stride);
    }
    for (int y = 0; y < img.height; ++y) {
        core::RowStep step;
        for (int i = 0; i < img.width * 3; ++i)
            img.pixels[y * stride + i] = static_cast<uint8_t>(255 - img.pixels[y * stride + i]);
    }
}

} // namespace

TEST(RowStep, ProgressAccountingWithTheRecordingHost)
{
    CQvImage img(2, 100, 1, 2, 3);

    core::RecordingHost one;
    {
        core::ScopedHost scoped(one);
        one.showProgress();
        // The range is twice the height, so a one-pass filter stops at 100 and a two-pass one
        // reaches the end at 200.
        one.setProgressRange(0, 2 * img.height);
        invertOnePass(img);
    }
    EXPECT_EQ(one.pos, 100);   // one pass leaves the bar at half its range
    EXPECT_EQ(one.pumps, 100);
    // One wait cursor is begun per row, and each is ended, leaving the depth at 0.
    EXPECT_EQ(one.waitBegins, 100);
    EXPECT_EQ(one.waitDepth, 0);
    EXPECT_EQ(one.showCount, 1);   // visible throughout: never shown again
    // 252 is 255 minus the first base byte, 3.
    EXPECT_EQ(img.pixels[0], 252);

    core::RecordingHost two;
    {
        core::ScopedHost scoped(two);
        two.showProgress();
        two.setProgressRange(0, 2 * img.height);
        invertTwoPass(img);
    }
    EXPECT_EQ(two.pos, 200);
    EXPECT_EQ(two.pumps, 200);

    // A band of k rows steps by k.
    core::RecordingHost band;
    {
        core::ScopedHost scoped(band);
        band.setProgressRange(0, 200);
        // A step of 4 advances the position by 4, as a band of four rows would.
        core::RowStep step(4);
    }
    EXPECT_EQ(band.pos, 4);
}

TEST(RowStep, OrderOfTheStepAndHiddenBarShownAgain)
{
    OrderHost h;
    core::ScopedHost scoped(h);
    h.setProgressRange(0, 200);
    h.calls.clear();
    CQvImage img(1, 2, 0, 0, 0);
    // The log interleaves the filter's "row" entries with the host calls, which fixes the order
    // within a step.
    invertOnePass(img, &h.calls);
    // Hidden at the start: the first row shows the bar; the second finds it visible.
    const std::vector<std::string> expected = {"pos", "pump", "disable", "wait", "show", "row", "endwait",
                                               "pos", "pump", "disable", "wait", "row", "endwait"};
    EXPECT_EQ(h.calls, expected);

    // Hidden while the filter runs: the next row shows it again.
    h.progressVisible = false;
    {
        // This step finds the bar hidden and shows it again, so the show count becomes 2. The
        // position is 3, after the two rows and this step.
        core::RowStep step;
    }
    EXPECT_TRUE(h.progressVisible);
    EXPECT_EQ(h.showCount, 2);
    EXPECT_EQ(h.pos, 3);
}
