// Overlay colour operations: balances, channel shifts, mean moves and lightening.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::bytesOf;
using testing_support::pixelsOf;
using testing_support::setOver;
using testing_support::setPicture;

namespace {

// Expected message texts, compared verbatim with what the host records. ShiftOverCyan,
// ShiftOverMagenta, ShiftOverYellow and ColorBalanceOver are expected to report the ChangeOverRGB
// text, so they reach the missing-overlay check through ChangeOverRGB.
const char kChangeOverRgbMissing[] =
    "void CQvImage::ChangeOverRGB(short red, short green, short blue) overPixelsが存在しません。";
const char kColorOverAverageMissing[] =
    "void CQvImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) overPixelsが存在しません。";
const char kChangeOverHsbMissing[] =
    "void CQvImage::ChangeOverHSB(short hue, short sat, short bri) overPixelsが存在しません。";

// One table row: a one-row base picture, an optional overlay, the call to run, and the overlay
// pixels expected afterwards.
struct Case {
    const char* what;
    std::vector<Rgb> base;
    std::vector<Rgb> over;   // empty: no overlay
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;
};

// Each case gets a fresh host, installed by ScopedHost so the method reports to it, and a picture
// base.size() pixels wide and one row high. The checks require the result in overPixels with
// overDirty set to 1, base and pixels left as the base, and no message.
void runTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 100);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, int(c.base.size()), 1, c.base);
        // With no overlay given, overPixels starts absent, so the ToOver cases and
        // LightenOverWithBase show that these methods create the overlay themselves.
        if (!c.over.empty())
            setOver(image, c.over);
        c.run(image);
        // ASSERT ends the case here so pixelsOf never reads a null overlay.
        ASSERT_NE(image.overPixels, nullptr);
        EXPECT_EQ(pixelsOf(image, image.overPixels), c.out);
        EXPECT_EQ(image.overDirty, 1);
        EXPECT_EQ(pixelsOf(image, image.basePixels), c.base);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.base) << "pixels are not written";
        EXPECT_TRUE(host.messages.empty());
    }
}

} // namespace

TEST(OverlayFilters, ShiftsAndBalancesTable)
{
    // The shift methods read only the overlay, so one placeholder base serves them all; cases that
    // read the base supply their own.
    const std::vector<Rgb> base = {{1, 2, 3}};
    // A shift of n moves its own channel by −3n and the other two by +n, each clamped. For
    // example, cyan 10 on {20, 250, 100} gives red 20 − 30 → 0, green 260 → 255 and blue 110. With
    // (50, 50, 0) on {10, 250, 100}, the one-step form computes red 10 − 150 + 50 → 0 in a single
    // sum. The three-step form first clamps to {0, 255, 150} and then applies magenta 50 to get
    // {50, 105, 200}.
    runTable({
        {"change", base, {{200, 10, 100}}, [](CQvImage& p) { p.ChangeOverRGB(100, 50, 200); }, {{255, 60, 255}}},
        // 255 + 32767 wraps to a negative 16-bit sum.
        {"change wrapping", base, {{255, 10, 100}}, [](CQvImage& p) { p.ChangeOverRGB(32767, -11, -32768); },
         {{0, 0, 0}}},
        {"cyan", base, {{20, 250, 100}}, [](CQvImage& p) { p.ShiftOverCyan(10); }, {{0, 255, 110}}},
        {"magenta", base, {{20, 250, 100}}, [](CQvImage& p) { p.ShiftOverMagenta(10); }, {{30, 220, 110}}},
        {"yellow", base, {{20, 250, 100}}, [](CQvImage& p) { p.ShiftOverYellow(10); }, {{30, 255, 70}}},
        {"negative cyan", base, {{20, 250, 100}}, [](CQvImage& p) { p.ShiftOverCyan(-10); }, {{50, 240, 90}}},
        // −3 × 20000 passed as a 16-bit value is 5536.
        {"cyan beyond 16 bits", base, {{20, 0, 100}}, [](CQvImage& p) { p.ShiftOverCyan(20000); },
         {{255, 255, 255}}},
        {"three-step balance", base, {{100, 100, 100}}, [](CQvImage& p) { p.ColorBalanceOver(10, 0, 0); },
         {{70, 110, 110}}},
        {"one-step balance", {{100, 100, 100}}, {}, [](CQvImage& p) { p.ColorBalanceToOver(10, 0, 0); },
         {{70, 110, 110}}},
        // One clamp against three: the three-step form clamps between the shifts.
        {"one clamp", {{10, 250, 100}}, {}, [](CQvImage& p) { p.ColorBalanceToOver(50, 50, 0); }, {{0, 150, 200}}},
        {"three clamps", base, {{10, 250, 100}}, [](CQvImage& p) { p.ColorBalanceOver(50, 50, 0); },
         {{50, 105, 200}}},
        {"one-step balance replaces an existing overlay", {{100, 100, 100}}, {{9, 9, 9}},
         [](CQvImage& p) { p.ColorBalanceToOver(0, 0, 10); }, {{110, 110, 70}}},
    });
}

TEST(OverlayFilters, MeanMovesTable)
{
    // Means of the two pixels: red 20, green 150, blue 75.
    const std::vector<Rgb> two = {{10, 200, 100}, {30, 100, 50}};
    // Each channel moves by the target minus the truncated mean. Target (25, 150, 70) against
    // means (20, 150, 75) adds +5, 0 and −5. Target (255, 0, 75) adds +235 and −150, so {30, 100,
    // 50} becomes {265 → 255, −50 → 0, 50}.
    runTable({
        {"target equal to the mean copies the base", two, {}, [](CQvImage& p) { p.AverageColorToOver(20, 150, 75); },
         two},
        {"base moved to the target", two, {}, [](CQvImage& p) { p.AverageColorToOver(25, 150, 70); },
         {{15, 200, 95}, {35, 100, 45}}},
        {"clamped after the move", two, {{0, 0, 0}, {0, 0, 0}},
         [](CQvImage& p) { p.AverageColorToOver(255, 0, 75); }, {{245, 50, 100}, {255, 0, 50}}},
        // The means truncate: (10 + 21) / 2 is 15.
        {"overlay moved to the target", {{0, 0, 0}, {0, 0, 0}}, {{10, 200, 100}, {21, 100, 51}},
         [](CQvImage& p) { p.ColorOverAverage(15, 150, 75); }, {{10, 200, 100}, {21, 100, 51}}},
        {"overlay moved and clamped", {{0, 0, 0}, {0, 0, 0}}, two, [](CQvImage& p) { p.ColorOverAverage(0, 255, 80); },
         {{0, 255, 105}, {10, 205, 55}}},
    });
}

TEST(OverlayFilters, LightenOverWithBaseTable)
{
    // The expected results are the per-byte maximum of overlay and base. The second pixel holds 0
    // and 255, so both ends of the byte range are covered.
    const std::vector<Rgb> base = {{10, 200, 100}, {0, 255, 1}};
    runTable({
        {"black overlay gives the base", base, {{0, 0, 0}, {0, 0, 0}}, [](CQvImage& p) { p.LightenOverWithBase(); },
         base},
        {"white overlay stays white", base, {{255, 255, 255}, {255, 255, 255}},
         [](CQvImage& p) { p.LightenOverWithBase(); }, {{255, 255, 255}, {255, 255, 255}}},
        {"no overlay gives the base", base, {}, [](CQvImage& p) { p.LightenOverWithBase(); }, base},
        {"each byte on its own", base, {{20, 100, 100}, {5, 5, 0}}, [](CQvImage& p) { p.LightenOverWithBase(); },
         {{20, 200, 100}, {5, 255, 1}}},
    });
}

// Methods that need an existing overlay must report it with an Ok box, create no overlay and touch
// no pixels. ColorBalanceOver reports three times, once for each shift it runs.
TEST(OverlayFilters, MissingOverlayShowsTheMessageAndChangesNothing)
{
    struct MissingCase {
        const char* what;
        std::function<void(CQvImage&)> run;
        std::vector<std::string> messages;
    };
    const MissingCase cases[] = {
        {"ChangeOverRGB", [](CQvImage& p) { p.ChangeOverRGB(1, 2, 3); }, {kChangeOverRgbMissing}},
        {"ShiftOverCyan", [](CQvImage& p) { p.ShiftOverCyan(5); }, {kChangeOverRgbMissing}},
        {"ShiftOverMagenta", [](CQvImage& p) { p.ShiftOverMagenta(5); }, {kChangeOverRgbMissing}},
        {"ShiftOverYellow", [](CQvImage& p) { p.ShiftOverYellow(5); }, {kChangeOverRgbMissing}},
        {"ColorBalanceOver", [](CQvImage& p) { p.ColorBalanceOver(1, 2, 3); },
         {kChangeOverRgbMissing, kChangeOverRgbMissing, kChangeOverRgbMissing}},
        {"ColorOverAverage", [](CQvImage& p) { p.ColorOverAverage(1, 2, 3); }, {kColorOverAverageMissing}},
        {"ChangeOverHSB", [](CQvImage& p) { p.ChangeOverHSB(100, 50, 30); }, {kChangeOverHsbMissing}},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 100);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 1, {{10, 200, 100}, {1, 2, 3}});
        // One snapshot serves both buffers, so setPicture must leave pixels and basePixels
        // identical.
        const std::vector<uint8_t> before = bytesOf(image, image.pixels);
        c.run(image);
        std::vector<std::string> texts;
        for (const auto& m : host.messages) {
            texts.push_back(m.text);
            EXPECT_EQ(m.buttons, core::MsgButtons::Ok);
        }
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(image.overPixels, nullptr);
        EXPECT_EQ(image.overDirty, 0);
        EXPECT_EQ(bytesOf(image, image.pixels), before);
        EXPECT_EQ(bytesOf(image, image.basePixels), before);
        // No progress and no message pump: the missing overlay is reported before any row is
        // processed.
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);
    }
}

// On a 2 × 3 picture LightenOverWithBase is the only method expected to step progress, once per
// row with one pump each, giving 3. The others make no steps. For every method the wait depth must
// end at 0.
TEST(OverlayFilters, OnlyLighteningTakesRowSteps)
{
    const std::vector<std::pair<std::string, std::function<void(CQvImage&)>>> methods = {
        {"AverageColorToOver", [](CQvImage& p) { p.AverageColorToOver(1, 2, 3); }},
        {"ColorBalanceToOver", [](CQvImage& p) { p.ColorBalanceToOver(1, 2, 3); }},
        {"ChangeOverRGB", [](CQvImage& p) { p.ChangeOverRGB(1, 2, 3); }},
        {"ColorBalanceOver", [](CQvImage& p) { p.ColorBalanceOver(1, 2, 3); }},
        {"ColorOverAverage", [](CQvImage& p) { p.ColorOverAverage(1, 2, 3); }},
        {"ChangeOverHSB", [](CQvImage& p) { p.ChangeOverHSB(100, 50, 30); }},
        {"LightenOverWithBase", [](CQvImage& p) { p.LightenOverWithBase(); }},
    };
    for (const auto& [name, run] : methods) {
        core::RecordingHost host;
        host.setProgressRange(0, 200);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 3, std::vector<Rgb>(6, Rgb{10, 200, 100}));
        setOver(image, std::vector<Rgb>(6, Rgb{1, 2, 3}));
        run(image);
        const int steps = name == "LightenOverWithBase" ? 3 : 0;
        EXPECT_EQ(host.pos, steps) << name;
        EXPECT_EQ(host.pumps, steps) << name;
        EXPECT_EQ(host.waitDepth, 0) << name;
    }
}
