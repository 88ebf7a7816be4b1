// Noise blocks on a grid and at random places, the 3 × 3 median and the shake ghost.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/BgrPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::Bgr;
using testing_support::committed;
using testing_support::grey;
using testing_support::at;

// Checks every pixel of the working buffer against want. An ASSERT inside a void helper returns
// only from this helper, so a failing case reports its first wrong pixel and stops. A null buffer
// fails at the start instead of being read.
void expectPicture(const CQvImage& img, const std::function<Bgr(int, int)>& want, const std::string& what)
{
    ASSERT_NE(img.pixels, nullptr) << what;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(at(img.pixels, img, x, y), want(x, y)) << what << " at column " << x << ", row " << y;
}

// Sets every pixel of pixels (not the base) to one colour, as a picture the filter must keep.
void paintPixels(CQvImage& img, Bgr c)
{
    // Writes bytes 0, 1 and 2 of each pixel from c[0], c[1] and c[2], stepping rows by the stride.
    // Bytes past 3 × width in a row are not written. The tests use it to tell pixels a filter left
    // alone from those it copied out of the base.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int i = 0; i < 3; ++i)
                img.pixels[size_t(y) * img.Stride() + 3 * size_t(x) + i] = uint8_t(c[i]);
}

// Copies n bytes into a vector so that EXPECT_EQ can compare whole buffers and print where they
// differ.
std::vector<uint8_t> bytes(const uint8_t* p, size_t n) { return std::vector<uint8_t>(p, p + n); }

const Bgr kBlack{0, 0, 0};
const Bgr kColour{30, 20, 10};   // painted as red 10, green 20, blue 30

using Positions = std::set<std::pair<int, int>>;   // (column, row)

} // namespace

// A block starts at each column that is a multiple of pitchX and each row that is a multiple of
// pitchY. Pitch 3 with width 2 paints the columns where x % 3 is 0 or 1. A block wider than its
// pitch runs into the next one and fills whole rows. Width 0 paints nothing.
TEST(NoiseGrid, BlocksOnAGridFromTheBottomLeft)
{
    struct Case { int pitchX, pitchY, blockW, blockH; std::function<bool(int, int)> painted; };
    const Case cases[] = {
        {10, 10, 1, 1, [](int x, int y) { return x % 10 == 0 && y % 10 == 0; }},   // every tenth pixel
        {2, 2, 3, 3, [](int, int) { return true; }},                              // blocks merge
        {3, 4, 2, 1, [](int x, int y) { return x % 3 != 2 && y % 4 == 0; }},
        {7, 5, 10, 2, [](int, int y) { return y % 5 < 2; }},                      // wider than the pitch
        {1, 1, 0, 5, [](int, int) { return false; }},                             // empty blocks
    };
    for (const Case& c : cases) {
        auto img = grey(23, 21, [](int, int) { return 0; });
        // The three colour arguments come as red, green and blue, which is why kColour lists them
        // the other way round.
        img->AddNoiseGrid(10, 20, 30, c.pitchX, c.pitchY, c.blockW, c.blockH);
        expectPicture(*img, [&](int x, int y) { return c.painted(x, y) ? kColour : kBlack; },
                      "pitch " + std::to_string(c.pitchX) + " x " + std::to_string(c.pitchY) + " block " +
                          std::to_string(c.blockW) + " x " + std::to_string(c.blockH));
    }
}

TEST(NoiseGrid, CopiesTheBaseThenStepsByTheVerticalPitch)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    // The range is wide enough that the recorded position is not clipped, so the number of steps
    // can be read straight off it.
    rec.setProgressRange(0, 1000);
    auto img = grey(12, 21, [](int x, int y) { return x + y; });
    img->FreePixels();   // a new buffer is filled from the base
    img->AddNoiseGrid(10, 20, 30, 10, 10, 1, 1);
    expectPicture(*img, [](int x, int y) {
        return x % 10 == 0 && y % 10 == 0 ? kColour : Bgr{x + y, x + y, x + y};
    }, "grid over the base");
    // Example: the 21 copied rows give 21. Grid rows 0, 10 and 20 each advance by the pitch of 10,
    // for 51 in all. Pumps count one per copied row and one per grid row, 24.
    EXPECT_EQ(rec.pos, 21 + 3 * 10);   // the copy, then three grid rows advancing by the pitch
    EXPECT_EQ(rec.pumps, 21 + 3);
}

TEST(NoiseGrid, PitchesBeyondThePictureGiveOneBlock)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    // Here the four copied rows plus a step of INT_MAX would overflow, and the expected position
    // shows the count stops at the top of the range.
    rec.setProgressRange(0, INT_MAX);
    auto img = grey(5, 4, [](int, int) { return 0; });
    img->AddNoiseGrid(10, 20, 30, INT_MAX, INT_MAX, 2, 2);
    expectPicture(*img, [](int x, int y) { return x < 2 && y < 2 ? kColour : kBlack; }, "one block");
    EXPECT_EQ(rec.pos, INT_MAX);   // the copy, then one band step of the pitch, saturated
    // Four pumps for the copied rows and one for the single grid row.
    EXPECT_EQ(rec.pumps, 5);
}

TEST(NoiseGrid, PitchBelowOneChangesNothing)
{
    // These are zero, negative and INT_MIN pitches on either axis. Pixels was freed first, so a
    // null pixels afterwards shows the method returned before copying the base. No pumps shows it
    // took no step.
    for (auto [px, py] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {5, INT_MIN}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        auto img = grey(5, 4, [](int x, int) { return x; });
        img->FreePixels();
        img->AddNoiseGrid(1, 2, 3, px, py, 1, 1);
        EXPECT_EQ(img->pixels, nullptr) << px << " x " << py;
        EXPECT_EQ(rec.pumps, 0);
    }
}

TEST(NoiseRandom, PaintsWhereTheDrawsAreDivisible)
{
    // The draws after seeding with 0 are 38, 7719, 21238, 2437, 8855, 11797: on a 4 × 3
    // picture with 1 × 1 blocks, rows 0 and 1 and columns 0 .. 2 take them in order.
    struct Case { int w, h, block, divisor; Positions corners; };
    // Blocks are drawn for only at start positions whose block ends before the last column and
    // row, so a 4 × 3 picture with 1 × 1 blocks uses columns 0 .. 2 and rows 0 .. 1. A 5 × 4
    // picture with 2 × 2 blocks has the same six positions, so divisor 2 again picks draws one and
    // three.
    const Case cases[] = {
        {4, 3, 1, 2, {{0, 0}, {2, 0}}},                       // 38 and 21238
        {4, 3, 1, 3, {{1, 0}}},                               // 7719 = 3 × 2573
        {4, 3, 1, 1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {5, 4, 2, 2, {{0, 0}, {2, 0}}},                       // 2 × 2 blocks merge into 4 × 2
    };
    for (const Case& c : cases) {
        auto img = grey(c.w, c.h, [](int, int) { return 0; });
        // The seed set here must not matter, so the expected picture holds only if the method
        // reseeds before drawing.
        core::CrtRand::seed(12345);   // the method seeds with 0 itself
        img->AddNoiseRandom(10, 20, 30, c.block, c.block, c.divisor);
        expectPicture(*img, [&](int x, int y) {
            for (auto [cx, cy] : c.corners)
                if (x >= cx && x < cx + c.block && y >= cy && y < cy + c.block)
                    return kColour;
            return kBlack;
        }, "divisor " + std::to_string(c.divisor) + " block " + std::to_string(c.block));
    }
}

TEST(NoiseRandom, EqualInputGivesEqualPictures)
{
    auto first = grey(40, 30, [](int x, int y) { return (x * 7 + y * 3) % 256; });
    auto second = grey(40, 30, [](int x, int y) { return (x * 7 + y * 3) % 256; });
    first->AddNoiseRandom(255, 255, 0, 3, 3, 10);
    // Moving the shared generator on between the two calls shows the result does not depend on
    // where it stood.
    core::CrtRand::next();
    second->AddNoiseRandom(255, 255, 0, 3, 3, 10);
    EXPECT_EQ(bytes(first->pixels, first->BufferSize()), bytes(second->pixels, second->BufferSize()));
    // This also checks that the noise changed something, so the equality above is not just two
    // untouched copies.
    EXPECT_NE(bytes(first->pixels, first->BufferSize()), bytes(first->basePixels, first->BufferSize()));
}

TEST(NoiseRandom, BlocksTheSizeOfThePicturePaintNothing)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 100);
    auto img = grey(6, 5, [](int x, int y) { return 10 * x + y; });
    // A block as large as the picture leaves no start position, so nothing is drawn and pixels
    // ends as a copy of the base.
    img->AddNoiseRandom(255, 0, 0, 6, 5, 1);
    EXPECT_EQ(bytes(img->pixels, img->BufferSize()), bytes(img->basePixels, img->BufferSize()));
    EXPECT_EQ(rec.pos, 5);   // the copy pass only: no row starts a block
}

// Position and pumps each grow by one per copied row and one per row that can start a block, not
// by the block height.
TEST(NoiseRandom, StepsOncePerRowOfBothPasses)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 100);
    auto img = grey(8, 7, [](int, int) { return 0; });
    img->AddNoiseRandom(1, 2, 3, 2, 3, 4);
    EXPECT_EQ(rec.pos, 7 + 4);   // rows 0 .. 3 start blocks of height 3
    EXPECT_EQ(rec.pumps, 11);
}

TEST(NoiseRandom, ChanceDivisorBelowOneNeitherDrawsNorChanges)
{
    for (int divisor : {0, -1, INT_MIN}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        auto img = grey(5, 4, [](int x, int) { return x; });
        img->FreePixels();
        // The test seeds 777, calls the method, then draws once and compares that with the first
        // draw after a fresh seed of 777. Equal values show the method neither reseeded nor drew.
        core::CrtRand::seed(777);
        img->AddNoiseRandom(1, 2, 3, 1, 1, divisor);
        const int next = core::CrtRand::next();
        core::CrtRand::seed(777);
        EXPECT_EQ(next, core::CrtRand::next()) << divisor;
        EXPECT_EQ(img->pixels, nullptr);
        EXPECT_EQ(rec.pumps, 0);
    }
}

// In a 3 × 3 window a lone speck is one white pixel of nine and loses the median. At the line's
// edge column 5, the window spans columns 4 .. 6 and holds six white of nine, so all three line
// columns stay white. Column 4 sees only three white and stays black.
TEST(RemoveNoise, MedianRemovesSpecksAndKeepsWideLines)
{
    // Black picture, 12 × 7: single white specks at (2, 2) and (9, 4), a white line three
    // columns wide at columns 5 .. 7.
    auto img = grey(12, 7, [](int x, int y) {
        return (x == 2 && y == 2) || (x == 9 && y == 4) || (x >= 5 && x <= 7) ? 255 : 0;
    });
    img->RemoveNoise();
    expectPicture(*img, [](int x, int) { return x >= 5 && x <= 7 ? Bgr{255, 255, 255} : kBlack; },
                  "specks and line");
}

TEST(RemoveNoise, EachChannelTakesItsOwnMedian)
{
    // The centre's neighbourhood holds blue 1 .. 9, green 9 .. 1 and red all 0 but one 200:
    // medians 5, 5 and 0.
    auto img = committed(3, 3, [](int x, int y) {
        // i numbers the nine pixels row by row, so i = 4 is the centre. That pixel holds the only
        // nonzero red, 200.
        const int i = 3 * y + x;
        return Bgr{i + 1, 9 - i, i == 4 ? 200 : 0};
    });
    img->RemoveNoise();
    EXPECT_EQ(at(img->pixels, *img, 1, 1), (Bgr{5, 5, 0}));
}

TEST(RemoveNoise, LeavesTheBorderAsPixelsHoldsIt)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 100);
    auto img = grey(10, 6, [](int, int) { return 100; });
    // Pixels is painted a colour the base lacks. The ring showing 7, 8, 9 proves the outer ring is
    // not written. The interior showing 100 proves the windows are read from the base.
    paintPixels(*img, {7, 8, 9});
    img->RemoveNoise();
    expectPicture(*img, [](int x, int y) {
        return x == 0 || y == 0 || x == 9 || y == 5 ? Bgr{7, 8, 9} : Bgr{100, 100, 100};
    }, "border kept");
    // One step for each interior row, rows 1 .. 4 of six.
    EXPECT_EQ(rec.pos, 4);

    auto fresh = grey(4, 4, [](int, int) { return 100; });
    fresh->FreePixels();   // a new buffer: the border stays black
    fresh->RemoveNoise();
    expectPicture(*fresh, [](int x, int y) {
        return x == 0 || y == 0 || x == 3 || y == 3 ? kBlack : Bgr{100, 100, 100};
    }, "new buffer");
}

TEST(RemoveNoise, PicturesUnderThreePixelsChangeNothing)
{
    struct Case { int w, h, steps; };
    // A width of 2 still steps once for each row 1 .. height − 2 but changes no byte. A height of
    // 2 leaves no interior row and takes no step.
    for (Case c : {Case{2, 5, 3}, {5, 2, 0}, {1, 1, 0}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 100);
        auto img = grey(c.w, c.h, [](int x, int y) { return x == 1 && y == 1 ? 255 : 0; });
        const auto before = bytes(img->pixels, img->BufferSize());
        img->RemoveNoise();
        EXPECT_EQ(bytes(img->pixels, img->BufferSize()), before) << c.w << " x " << c.h;
        EXPECT_EQ(rec.pos, c.steps) << c.w << " x " << c.h;   // rows 1 .. height − 2
    }
}

// The working buffer is painted kept before each shift, and the result depends on where each
// pixel's source lies. A row with no source row inside the picture keeps kept. Otherwise a pixel
// whose source column is outside becomes a copy of the base, and one whose source is inside
// becomes the truncated average. The INT_MAX and INT_MIN shifts leave every row without a source,
// just as a shift of 5 does.
TEST(Shake, AveragesWithTheShiftedPicture)
{
    auto value = [](int x, int y) { return Bgr{20 * x + y, 100 + y, 200 - 10 * x}; };
    const Bgr kept{1, 2, 3};
    struct Case { int dx, dy; std::function<Bgr(int, int)> want; };
    const Case cases[] = {
        {0, 0, value},                                               // unchanged
        {6, 0, value},                                               // dx ≥ width: copies
        {-6, 1, [&](int x, int y) { return y == 4 ? kept : value(x, y); }},
        {0, 5, [&](int, int) { return kept; }},                      // no source row
        {0, -5, [&](int, int) { return kept; }},
        {INT_MAX, INT_MIN, [&](int, int) { return kept; }},
        {2, -1, [&](int x, int y) {                                  // source (x − 2, y − 1)
             if (y == 0)
                 return kept;
             if (x < 2)
                 return value(x, y);
             const Bgr a = value(x, y), b = value(x - 2, y - 1);
             return Bgr{(a[0] + b[0]) >> 1, (a[1] + b[1]) >> 1, (a[2] + b[2]) >> 1};
         }},
    };
    for (const Case& c : cases) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 100);
        auto img = committed(6, 5, value);
        paintPixels(*img, kept);
        img->Shake(c.dx, c.dy);
        expectPicture(*img, c.want, "shift " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // Five steps whatever the shift, even when no row has a source.
        EXPECT_EQ(rec.pos, 5);
    }
}

TEST(Shake, HalvingTruncatesAndTheGhostShowsRightAndBelow)
{
    auto pair = grey(2, 1, [](int x, int) { return 100 + x; });
    pair->Shake(1, 0);
    EXPECT_EQ(at(pair->pixels, *pair, 1, 0), (Bgr{100, 100, 100}));   // (101 + 100) >> 1

    // A bright pixel at column 1, row 2 and the shift (2, 1): its ghost lies two columns to
    // the right and one row lower on the screen (row 1 counts from the bottom).
    auto dot = grey(5, 5, [](int x, int y) { return x == 1 && y == 2 ? 255 : 0; });
    dot->Shake(2, 1);
    // The ghost pixel (3, 1) draws on the dot at (1, 2): (0 + 255) >> 1 = 127.
    EXPECT_EQ(at(dot->pixels, *dot, 3, 1), (Bgr{127, 127, 127}));
    EXPECT_EQ(at(dot->pixels, *dot, 1, 2), (Bgr{255, 255, 255}));   // its source lies outside: a copy
    // Column 3, row 3 draws on column 1, row 4, which is black, so the average stays black.
    EXPECT_EQ(at(dot->pixels, *dot, 3, 3), kBlack);
}
