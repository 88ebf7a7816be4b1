// The painting dialog's rank-filter preview on crops built here, row 0 at the top: minimum,
// median and maximum of a window, agreement with the filter on a picture holding the same
// rows, a rank the window cannot take, and crops smaller than the window.
#include "core/RecordingHost.h"
#include "dialogs/effects/PaintingPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using preview::Buffer;
using preview::painting::PreviewRankFilter;

namespace {

Buffer crop(int w, int h, const std::function<uint8_t(int x, int y, int channel)>& f)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                b.pixel(x, y)[ch] = f(x, y, ch);
    return b;
}

// Values that differ everywhere and in every channel, in no order along rows or columns.
uint8_t scattered(int x, int y, int ch) { return uint8_t((x * 37 + y * 101 + ch * 53 + x * y * 7) % 251); }

// The filter on a picture whose buffer rows are the crop's rows.
Buffer filtered(const Buffer& source, int r, int k)
{
    core::RecordingHost quiet;
    core::ScopedHost scoped(quiet);
    auto picture = testing_support::pictureFromBuffer(source);
    picture->RankFilter(r, k);
    return testing_support::bufferFromPicture(*picture);
}

class CountingProgress : public preview::Progress {
public:
    void setRange(int, int high) override { top = high; }
    void setPos(int p) override { at = p; ++steps; }
    int pos() const override { return at; }
    int top = 0, at = 0, steps = 0;
};

} // namespace

TEST(PaintingPreview, RanksZeroFourAndEightOfTheThreeByThreeWindowAreMinimumMedianAndMaximum)
{
    // A 3 × 3 crop of nine distinct values per channel: the centre's window is the whole crop.
    static constexpr int kOrder[9] = {3, 7, 1, 8, 0, 5, 2, 6, 4};
    const Buffer source =
        crop(3, 3, [](int x, int y, int ch) { return uint8_t(10 + 20 * kOrder[(x + 3 * y + 2 * ch) % 9]); });
    const struct {
        int k;
        uint8_t centre;
    } cases[] = {{0, 10}, {4, 90}, {8, 170}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        Buffer target = source;
        PreviewRankFilter(source, target, 1, c.k, 3, 3);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(target.pixel(1, 1)[ch], c.centre) << ch;
        EXPECT_EQ(target, filtered(source, 1, c.k));
    }
}

TEST(PaintingPreview, EveryPixelEqualsTheFilterOnAPictureOfTheSameRows)
{
    const struct {
        int w, h, r, k;
    } cases[] = {
        {12, 9, 1, 0}, {12, 9, 1, 4}, {12, 9, 1, 8}, {17, 11, 2, 12}, {17, 11, 2, 3},
        {20, 16, 3, 24}, {20, 16, 3, 47}, {31, 23, 7, 112}, {31, 23, 7, 0}, {16, 16, 7, 224},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " × " << c.h << " r " << c.r << " k " << c.k);
        const Buffer source = crop(c.w, c.h, scattered);
        Buffer target(c.w, c.h);
        PreviewRankFilter(source, target, c.r, c.k, c.w, c.h);
        EXPECT_EQ(target, filtered(source, c.r, c.k));
    }
}

TEST(PaintingPreview, ARankTheWindowCannotTakeShowsTheCropUnchanged)
{
    const Buffer source = crop(8, 6, scattered);
    const struct {
        int r, k;
    } cases[] = {{1, 9}, {1, 100}, {2, 25}, {1, -1}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " k " << c.k);
        Buffer target(8, 6);
        PreviewRankFilter(source, target, c.r, c.k, 8, 6);
        EXPECT_EQ(target, source);
        EXPECT_EQ(filtered(source, c.r, c.k), source) << "the filter leaves the picture as it is";
    }
}

TEST(PaintingPreview, CropsNoLargerThanTheWindowTakeTheCentreWhereNoMirrorLiesInside)
{
    // A crop of 2r rows or columns or fewer: some window slots have no mirror inside and take
    // the centre's value, as the filter does at the picture's edges. Nothing outside is read.
    const struct {
        int w, h, r, k;
    } cases[] = {{3, 2, 2, 12}, {3, 2, 2, 0}, {3, 2, 2, 24}, {1, 1, 3, 10}, {4, 1, 1, 4}, {2, 5, 2, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " × " << c.h << " r " << c.r << " k " << c.k);
        const Buffer source = crop(c.w, c.h, scattered);
        Buffer target(c.w, c.h);
        PreviewRankFilter(source, target, c.r, c.k, c.w, c.h);
        EXPECT_EQ(target, filtered(source, c.r, c.k));
    }
    // A single pixel keeps its value at any rank.
    const Buffer one = crop(1, 1, scattered);
    Buffer out(1, 1);
    PreviewRankFilter(one, out, 3, 48, 1, 1);
    EXPECT_EQ(out, one);
}

TEST(PaintingPreview, WritesOnlyTheRegionAndStepsOncePerRow)
{
    // The region is the top-left 6 × 4 of a larger pane; the rest keeps what it held.
    const Buffer pane = crop(10, 8, scattered);
    Buffer target(10, 8);
    std::fill(target.bytes.begin(), target.bytes.end(), uint8_t(7));
    CountingProgress progress;
    PreviewRankFilter(pane, target, 1, 4, 6, 4, &progress);
    const Buffer want = filtered(crop(6, 4, scattered), 1, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(target.pixel(x, y)[ch], x < 6 && y < 4 ? want.pixel(x, y)[ch] : 7) << x << "," << y;
    EXPECT_EQ(progress.top, 4);
    EXPECT_EQ(progress.steps, 4);
    EXPECT_EQ(progress.at, 4);
}
