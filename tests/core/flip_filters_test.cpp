// Mirrors and quarter turns: where every pixel goes, the turned picture's size and row
// layout, the base kept unturned, progress, and the overlay and mask of the old size.
#include "core/Errors.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include "support/FilterHost.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using testing_support::allPixels;
using testing_support::Bgr;
using testing_support::FirstDrainHost;
using testing_support::makePicture;
using testing_support::pixelOf;
using testing_support::tagOf;
using testing_support::tags;

namespace {

class FlipFilters : public testing_support::FilterHostTest {};

using Method = void (CQvImage::*)();

// Runs m on the picture that the previous call left, as a second command would.
void runAgain(CQvImage& img, Method m)
{
    img.CommitToBase();
    (img.*m)();
}

} // namespace

TEST_F(FlipFilters, SizeKeepingMirrorsTable)
{
    struct Case {
        const char* name;
        Method method;
        std::vector<Bgr> expected;   // 3 × 2, rows from the bottom
    };
    const Case cases[] = {
        {"FlipVertical", &CQvImage::FlipVertical, tags({{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}})},
        {"FlipHorizontal", &CQvImage::FlipHorizontal, tags({{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}})},
        {"FlipBoth", &CQvImage::FlipBoth, tags({{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0}})},
        {"Rotate180", &CQvImage::Rotate180, tags({{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 3, 2, tagOf);
        // The row padding is not the filter's: whatever it holds stays.
        img.pixels[9] = 0xEE;
        img.pixels[12 + 11] = 0xEF;
        uint8_t* const pixelsBefore = img.pixels;
        host.pos = 0;
        host.pumps = 0;
        (img.*c.method)();
        EXPECT_EQ(img.width, 3);
        EXPECT_EQ(img.height, 2);
        EXPECT_EQ(img.pixels, pixelsBefore) << "same size: the buffer is written in place";
        EXPECT_EQ(allPixels(img), c.expected);
        EXPECT_EQ(img.pixels[9], 0xEE);
        EXPECT_EQ(img.pixels[12 + 11], 0xEF);
        EXPECT_EQ(host.pos, 2) << "one row step per row";
        EXPECT_EQ(host.pumps, 2);
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST_F(FlipFilters, MirrorsAllocatePixelsWhenAbsentAndNeedABase)
{
    CQvImage img;
    makePicture(img, 2, 1, tagOf);
    img.FreePixels();
    img.FlipHorizontal();
    ASSERT_NE(img.pixels, nullptr);
    EXPECT_EQ(allPixels(img), tags({{1, 0}, {0, 0}}));

    host.pos = 0;
    CQvImage bare;   // a size but no picture: nothing to mirror or turn
    bare.width = 2;
    bare.height = 1;
    bare.FlipVertical();
    bare.Rotate90CW();
    EXPECT_EQ(bare.pixels, nullptr);
    EXPECT_EQ(bare.width, 2);
    EXPECT_EQ(bare.height, 1);
    EXPECT_EQ(host.pos, 0);
}

TEST_F(FlipFilters, Rotate180EqualsFlipBothAndTwiceGivesThePictureBack)
{
    CQvImage turned, flipped;
    makePicture(turned, 5, 4, tagOf);
    makePicture(flipped, 5, 4, tagOf);
    const std::vector<Bgr> original = allPixels(turned);
    turned.Rotate180();
    flipped.FlipBoth();
    EXPECT_EQ(allPixels(turned), allPixels(flipped));
    EXPECT_NE(allPixels(turned), original);
    runAgain(turned, &CQvImage::Rotate180);
    runAgain(flipped, &CQvImage::FlipBoth);
    EXPECT_EQ(allPixels(turned), original);
    EXPECT_EQ(allPixels(flipped), original);
}

TEST_F(FlipFilters, QuarterTurnsTable)
{
    struct Case {
        const char* name;
        Method method;
        std::vector<Bgr> expected;   // 2 × 3, rows from the bottom
        int brightX, brightY;        // where the old bottom-left pixel lands
    };
    const Case cases[] = {
        // Clockwise: new (x, y) is old (W − 1 − y, x); the bottom-left corner goes to the top left.
        {"Rotate90CW", &CQvImage::Rotate90CW, tags({{2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}), 0, 2},
        // Anticlockwise: new (x, y) is old (y, H − 1 − x); the bottom-left corner goes to the bottom right.
        {"Rotate90CCW", &CQvImage::Rotate90CCW, tags({{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 3, 2, tagOf);
        host.pos = 0;
        (img.*c.method)();
        ASSERT_EQ(img.width, 2);
        ASSERT_EQ(img.height, 3);
        EXPECT_EQ(allPixels(img), c.expected);
        EXPECT_EQ(host.pos, 3) << "one row step per new row: the old width";

        // A single bright pixel at the bottom left of a dark picture.
        CQvImage dot;
        makePicture(dot, 3, 2, [](int x, int y) { return x == 0 && y == 0 ? Bgr{255, 250, 245} : Bgr{}; });
        (dot.*c.method)();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(pixelOf(dot, x, y), (x == c.brightX && y == c.brightY ? Bgr{255, 250, 245} : Bgr{}))
                    << x << "," << y;

        // Progress over several bands of rows: still the old width.
        CQvImage wide;
        makePicture(wide, 37, 2, tagOf);
        host.pos = 0;
        (wide.*c.method)();
        EXPECT_EQ(host.pos, 37);
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST_F(FlipFilters, QuarterTurnsOfALargerPictureMoveEveryPixel)
{
    // 40 × 20 spans several bands and blocks of the turn; a pixel's position is its colour.
    const auto code = [](int x, int y) { return Bgr{x, y, x ^ y}; };
    CQvImage cw, ccw;
    makePicture(cw, 40, 20, code);
    makePicture(ccw, 40, 20, code);
    cw.Rotate90CW();
    ccw.Rotate90CCW();
    ASSERT_EQ(cw.width, 20);
    ASSERT_EQ(cw.height, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(pixelOf(cw, x, y), code(39 - y, x)) << x << "," << y;
            EXPECT_EQ(pixelOf(ccw, x, y), code(y, 19 - x)) << x << "," << y;
        }
}

TEST_F(FlipFilters, TurningBackAndFourTurnsGiveThePictureBack)
{
    CQvImage back, four;
    makePicture(back, 5, 3, tagOf);
    makePicture(four, 5, 3, tagOf);
    const std::vector<Bgr> original = allPixels(back);

    back.Rotate90CW();
    runAgain(back, &CQvImage::Rotate90CCW);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(allPixels(back), original);

    four.Rotate90CW();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(allPixels(four), original) << i;
        runAgain(four, &CQvImage::Rotate90CW);
    }
    EXPECT_EQ(four.width, 5);
    EXPECT_EQ(allPixels(four), original);
}

TEST_F(FlipFilters, QuarterTurnGivesNewRowsWhileTheBaseKeepsTheOldOnes)
{
    CQvImage img;
    makePicture(img, 5, 3, tagOf);
    std::vector<uint8_t> baseBefore(img.basePixels, img.basePixels + 3 * 16);
    img.Rotate90CW();
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 5);
    EXPECT_EQ(img.Stride(), 12u) << "3 pixels of 3 bytes, brought up to a multiple of 4";
    EXPECT_EQ(img.BufferSize(), 60u) << "5 rows";
    ASSERT_NE(img.basePixels, nullptr);
    EXPECT_EQ(std::memcmp(img.basePixels, baseBefore.data(), baseBefore.size()), 0)
        << "the base keeps 3 rows of stride 16";
    // The padding of the fresh rows is zero.
    for (int y = 0; y < 5; ++y)
        for (int i = 9; i < 12; ++i)
            EXPECT_EQ(img.pixels[y * 12 + i], 0) << y;
}

TEST(QuarterTurnBuffers, OverlayAndMaskOfTheOldSizeGoBeforeTheFirstRowStep)
{
    struct Case {
        int w, h;
        bool kept;   // a square picture keeps its size, and so its overlay and mask
    };
    for (const Case c : {Case{5, 3, false}, Case{4, 4, true}}) {
        for (Method m : {&CQvImage::Rotate90CW, &CQvImage::Rotate90CCW}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
            CQvImage img;
            makePicture(img, c.w, c.h, tagOf);
            img.CopyPixelsToOver();
            img.CopyPixelsToMask();
            FirstDrainHost h;
            h.img = &img;
            {
                core::ScopedHost scoped(h);
                (img.*m)();
            }
            ASSERT_TRUE(h.seen);
            EXPECT_EQ(h.overAtFirstDrain, c.kept);
            EXPECT_EQ(h.maskAtFirstDrain, c.kept);
            EXPECT_EQ(img.overPixels != nullptr, c.kept);
            EXPECT_EQ(img.maskPixels != nullptr, c.kept);
        }
    }
}
