// Previews of the pile dialog on crops built here, row 0 at the top: against the pile
// filters run on the crop taken as a picture of its own (its buffer row i the crop's row i),
// the saturation of long runs, a zero step, repeated calls and the values no dialog gives.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/PilePreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace pl = preview::pile;
using preview::Buffer;

namespace {

using Routine = void (*)(const Buffer&, Buffer&, int, double, int, int, int, int, preview::Progress*);
using Method = void (CQvImage::*)(int, double, int, int);

struct Pair {
    const char* name;
    Routine routine;
    // The filter that gives the same picture on the crop taken as a picture: for the row
    // routines the filter of the same ramp end, for the column routines the other one (the
    // picture's row 0 is the crop's top, so its columns run upside down on the screen).
    Method onPicture;
    bool brightness;
};

const Pair kPairs[] = {
    {"PreviewPileRowsRampToStart", pl::PreviewPileRowsRampToStart, &CQvImage::PileRowsRampToStart, false},
    {"PreviewPileRowsRampToEnd", pl::PreviewPileRowsRampToEnd, &CQvImage::PileRowsRampToEnd, false},
    {"PreviewPileColumnsRampToStart", pl::PreviewPileColumnsRampToStart, &CQvImage::PileColumnsRampToEnd, false},
    {"PreviewPileColumnsRampToEnd", pl::PreviewPileColumnsRampToEnd, &CQvImage::PileColumnsRampToStart, false},
    {"PreviewBrightnessPileRowsRampToStart", pl::PreviewBrightnessPileRowsRampToStart,
     &CQvImage::BrightnessPileRowsRampToStart, true},
    {"PreviewBrightnessPileRowsRampToEnd", pl::PreviewBrightnessPileRowsRampToEnd,
     &CQvImage::BrightnessPileRowsRampToEnd, true},
    {"PreviewBrightnessPileColumnsRampToStart", pl::PreviewBrightnessPileColumnsRampToStart,
     &CQvImage::BrightnessPileColumnsRampToEnd, true},
    {"PreviewBrightnessPileColumnsRampToEnd", pl::PreviewBrightnessPileColumnsRampToEnd,
     &CQvImage::BrightnessPileColumnsRampToStart, true},
};

// 9 × 7 pixels, no two alike: blue names the column, green the row.
Buffer fixture(int w = 9, int h = 7)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(20 + 25 * x);
            p[1] = uint8_t(30 + 31 * y);
            p[2] = uint8_t(90 + 7 * x - 5 * y);
        }
    return b;
}

Buffer uniform(int w, int h, uint8_t grey)
{
    Buffer b(w, h);
    std::fill(b.bytes.begin(), b.bytes.end(), grey);
    return b;
}

Buffer routineOn(Routine routine, const Buffer& source, int a, double s, int b, int add)
{
    Buffer out = source;
    routine(source, out, a, s, b, add, source.width, source.height, nullptr);
    return out;
}

Buffer filtered(Method method, const Buffer& source, int a, double s, int b, int add)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    auto picture = testing_support::pictureFromBuffer(source);
    ((*picture).*method)(a, s, b, add);
    return testing_support::bufferFromPicture(*picture);
}

} // namespace

TEST(PilePreviews, EqualTheFilterOfTheirOnScreenRampOnTheCropTakenAsAPicture)
{
    const Buffer crop = fixture();
    for (const Pair& p : kPairs)
        for (const auto& [a, b] : {std::tuple{4, 1}, std::tuple{4, 3}, std::tuple{12, 1}, std::tuple{12, 3}})
            for (int add : {0, 1}) {
                SCOPED_TRACE(std::string(p.name) + " a " + std::to_string(a) + " band " + std::to_string(b) +
                             " add " + std::to_string(add));
                const Buffer shown = routineOn(p.routine, crop, a, 9.7, b, add);
                EXPECT_EQ(shown, filtered(p.onPicture, crop, a, 9.7, b, add));
                EXPECT_NE(shown, crop) << "the runs changed something";
            }
}

TEST(PilePreviews, WorkOnTheRegionAtTheTopLeftAndMayWriteIntoTheirSource)
{
    // A 12 × 10 pane holding the 9 × 7 crop at its top-left: the rest keeps what the pane
    // showed, and the crop is the routine's result on the crop alone.
    const Buffer crop = fixture();
    Buffer source = uniform(12, 10, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            std::copy(crop.pixel(x, y), crop.pixel(x, y) + 3, source.pixel(x, y));
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        Buffer pane = uniform(12, 10, 77);
        p.routine(source, pane, 5, 6.4, 2, 1, 9, 7, nullptr);
        const Buffer alone = routineOn(p.routine, crop, 5, 6.4, 2, 1);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const uint8_t* got = pane.pixel(x, y);
                if (x < 9 && y < 7)
                    EXPECT_TRUE(std::equal(got, got + 3, alone.pixel(x, y))) << x << ", " << y;
                else
                    EXPECT_EQ(got[0], 77) << x << ", " << y;
            }
        Buffer inPlace = crop;
        p.routine(inPlace, inPlace, 5, 6.4, 2, 1, 9, 7, nullptr);
        EXPECT_EQ(inPlace, alone);
    }
}

TEST(PilePreviews, LongRunsSaturateUpWithGlossAndDownWithout)
{
    // Limit 100 on a line of 60: the first run is 38 long (draws 38, then 7719 % 20 = 19),
    // so its multipliers reach 19 + 37 and step 25.5 passes both ends of the byte.
    for (const Pair& p : kPairs) {
        const bool columns = std::string(p.name).find("Columns") != std::string::npos;
        const Buffer grey = uniform(columns ? 1 : 60, columns ? 60 : 1, 128);
        for (int add : {0, 1}) {
            SCOPED_TRACE(std::string(p.name) + (add ? " with gloss" : " without gloss"));
            const std::vector<uint8_t> out = routineOn(p.routine, grey, 100, 25.5, 1, add).bytes;
            const std::set<uint8_t> values(out.begin(), out.end());
            EXPECT_EQ(values.count(add ? 255 : 0), 1u);
            if (add)
                EXPECT_GE(*values.begin(), 128);
            else
                EXPECT_LE(*values.rbegin(), 128);
        }
    }
}

TEST(PilePreviews, AZeroStepRepeatsTheRunsColoursAndLeavesBrightnessPilesAlone)
{
    const Buffer crop = fixture();
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        const bool columns = std::string(p.name).find("Columns") != std::string::npos;
        const Buffer up = routineOn(p.routine, crop, 6, 0.0, 1, 1);
        EXPECT_EQ(routineOn(p.routine, crop, 6, 0.0, 1, 0), up) << "no step, no sign";
        if (p.brightness) {
            EXPECT_EQ(up, crop);
            continue;
        }
        EXPECT_NE(up, crop) << "runs repeat one pixel";
        // Every pixel still has a colour of its own line (band 1): the runs' sources.
        for (int y = 0; y < crop.height; ++y)
            for (int x = 0; x < crop.width; ++x) {
                bool ofItsLine = false;
                for (int k = 0; k < (columns ? crop.height : crop.width); ++k) {
                    const uint8_t* c = columns ? crop.pixel(x, k) : crop.pixel(k, y);
                    ofItsLine = ofItsLine || std::equal(c, c + 3, up.pixel(x, y));
                }
                EXPECT_TRUE(ofItsLine) << x << ", " << y;
            }
    }
}

TEST(PilePreviews, RepaintAlikeWhateverTheGeneratorDrewBefore)
{
    const Buffer crop = fixture();
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        const Buffer first = routineOn(p.routine, crop, 7, 3.3, 2, 1);
        core::CrtRand::seed(991);
        for (int i = 0; i < 17; ++i)
            core::CrtRand::next();
        EXPECT_EQ(routineOn(p.routine, crop, 7, 3.3, 2, 1), first);
    }
}

TEST(PilePreviews, ALimitBelowTwoOrAnEmptyBandLeavesTheCrop)
{
    // No slider gives these; below them the runs would never end or divide by zero.
    const Buffer crop = fixture();
    for (const Pair& p : kPairs)
        for (const auto& [a, b] : {std::tuple{1, 1}, std::tuple{0, 1}, std::tuple{-3, 1}, std::tuple{5, 0}}) {
            SCOPED_TRACE(std::string(p.name) + " a " + std::to_string(a) + " band " + std::to_string(b));
            Buffer out = uniform(9, 7, 5);
            p.routine(crop, out, a, 4.0, b, 1, 9, 7, nullptr);
            EXPECT_EQ(out, crop);
        }
}
