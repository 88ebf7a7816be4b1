// Picture operations of the mosaic: block statistics, area-average shrinking, bilinear
// resampling, filling, the colour shift, the level blend, the colour arithmetic, and
// loading and saving through the imaging library.
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/Ik5.h"
#include "image/QvImage.h"

#include "support/FilterHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Byte of channel c (0 blue, 1 green, 2 red) at column x, buffer row y (0 = bottom).
uint8_t& at(uint8_t* buf, int width, int x, int y, int c)
{
    // Rows are stride24(width) bytes apart, the padded length of a 24-bit row. The reference lets
    // paint write through the same arithmetic the checks read with.
    return buf[size_t(y) * core::stride24(width) + size_t(x) * 3 + size_t(c)];
}

// A picture whose pixels (in pixels) come from f(x, bufferRow, channel).
void paint(CQvImage& img, int w, int h, const std::function<int(int, int, int)>& f)
{
    // Any earlier buffer is released first. Only pixels is painted; basePixels is left as it was.
    img.FreePixels();
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.pixels = CQvImage::AllocPictureBuffer(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                at(img.pixels, w, x, y, c) = uint8_t(f(x, y, c));
}

// Reads by the picture's current width, so it stays right after a resample changes the size.
int px(const CQvImage& img, int x, int y, int c) { return at(img.pixels, img.width, x, y, c); }

// The fixture supplies host, whose pumps, pos and window counters the tests read.
class MosaicImageOps : public testing_support::FilterHostTest {};

} // namespace

TEST_F(MosaicImageOps, CellColorsUseWholeBlocksOnly)
{
    // 100 × 100 with n = 3: blocks of 33 × 33; column 99 and buffer row 99 are bright
    // and must not reach any block.
    CQvImage img;
    paint(img, 100, 100, [](int x, int y, int c) {
        if (x == 99 || y == 99)
            return 255;
        // x / 33 puts columns 0–32 in block 0, 33–65 in block 1 and 66–98 in block 2; column 99
        // falls in none.
        const int bx = x / 33, by = y / 33;
        return c == 2 ? 10 + 20 * bx : (c == 1 ? 10 + 30 * by : 7);
    });
    img.ComputeCellColors(3);
    // Nine blocks of 33 rows each: 297 drains, with the hundredth row never visited.
    EXPECT_EQ(host.pumps, 9 * 33) << "one drain per pixel row of every block";
    for (int j = 0; j < 9; ++j) {
        // j runs along a block row first. Since y is the buffer row, block row 0 is the bottom
        // one.
        const int bx = j % 3, by = j / 3;   // block rows count from the bottom
        EXPECT_EQ(img.cellRed[j], 10 + 20 * bx) << j;
        EXPECT_EQ(img.cellGreen[j], 10 + 30 * by) << j;
        EXPECT_EQ(img.cellBlue[j], 7) << j;
        EXPECT_EQ(img.cellHue[j], HueFromRgb(img.cellRed[j], img.cellGreen[j], img.cellBlue[j]));
        EXPECT_EQ(img.cellChroma[j], ChromaFromRgb(img.cellRed[j], img.cellGreen[j], img.cellBlue[j]));
        EXPECT_EQ(img.cellLuma[j], LumaFromRgb(img.cellRed[j], img.cellGreen[j], img.cellBlue[j]));
    }
}

TEST_F(MosaicImageOps, CellColorsWithOneBlockGiveThePictureMean)
{
    CQvImage img;
    paint(img, 7, 5, [](int x, int y, int c) { return (x * 37 + y * 11 + c * 5) % 256; });
    // Sums by channel index, so sum[0] is blue and sum[2] is red.
    double sum[3] = {};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += px(img, x, y, c);
    img.ComputeCellColors(1);
    // 35 = 7 × 5 pixels in the single block. The expected mean is computed the same way in double,
    // so it is compared exactly.
    EXPECT_DOUBLE_EQ(img.cellBlue[0], sum[0] / 35);
    EXPECT_DOUBLE_EQ(img.cellGreen[0], sum[1] / 35);
    EXPECT_DOUBLE_EQ(img.cellRed[0], sum[2] / 35);
    EXPECT_EQ(img.cellLuma[0], LumaFromRgb(img.cellRed[0], img.cellGreen[0], img.cellBlue[0]));
}

TEST_F(MosaicImageOps, CellColorsOfBlocksWithoutPixelsAreZero)
{
    // Smaller than n both ways, and no picture at all: the arrays exist and hold no NaN.
    CQvImage small;
    paint(small, 3, 3, [](int, int, int) { return 200; });
    CQvImage empty;
    // 3 × 3 is smaller than 4 in both directions, so every one of the 16 cells gets no pixel.
    for (CQvImage* img : {&small, &empty}) {
        img->ComputeCellColors(4);
        ASSERT_NE(img->cellRed, nullptr);
        for (int j = 0; j < 16; ++j)
            for (const double* a : {img->cellRed, img->cellGreen, img->cellBlue, img->cellHue, img->cellChroma,
                                    img->cellLuma})
                EXPECT_EQ(a[j], 0.0) << j;
    }
}

TEST_F(MosaicImageOps, AreaAverageBoxes)
{
    // 200 → 100: new column x averages source columns 2x and 2x + 1.
    CQvImage halve;
    paint(halve, 200, 2, [](int x, int y, int c) { return c == 0 ? x : (c == 1 ? 100 * y : 9); });
    halve.ResampleAreaAverage(100, 1);
    ASSERT_EQ(halve.width, 100);
    ASSERT_EQ(halve.height, 1);
    // (198 + 199) / 2 = 397 / 2, truncated to 198.
    EXPECT_EQ(px(halve, 99, 0, 0), (198 + 199) / 2);
    EXPECT_EQ(px(halve, 0, 0, 0), 0);
    // Target height 1 from 2 rows: green 0 and 100 average to 50.
    EXPECT_EQ(px(halve, 0, 0, 1), 50) << "both source rows";
    EXPECT_EQ(px(halve, 50, 0, 2), 9);
    // A single new row gives one progress step and one drain.
    EXPECT_EQ(host.pos, 1) << "one progress step per new row";
    EXPECT_EQ(host.pumps, 1);
    ASSERT_NE(halve.basePixels, nullptr) << "the old picture was committed";

    // 300 → 100: the last new column averages 297 to 299 (column 296 stays out).
    CQvImage third;
    // Column 296 is bright, so letting it into the last box would lift it above the 60 that
    // columns 297–299 (30, 60, 90) give.
    paint(third, 300, 3, [](int x, int, int) { return x == 296 ? 255 : (x >= 297 ? 30 * (x - 296) : 0); });
    third.ResampleAreaAverage(100, 1);
    EXPECT_EQ(px(third, 99, 0, 0), (30 + 60 + 90) / 3);

    // 5 → 2: boxes of trunc(1 / 0.4) = 2 from trunc(x / 0.4 + 0.5): columns 0-1 and 3-4.
    CQvImage odd;
    // Box 1 starts at trunc(1 / 0.4 + 0.5) = 3. It holds 40 and 61, which average 50.5 and
    // truncate to 50.
    paint(odd, 5, 1, [](int x, int, int) { const int v[] = {10, 20, 250, 40, 61}; return v[x]; });
    odd.ResampleAreaAverage(2, 1);
    EXPECT_EQ(px(odd, 0, 0, 0), 15);
    EXPECT_EQ(px(odd, 1, 0, 0), 50);

    // Enlarging: boxes of one pixel, kept inside the source.
    CQvImage grow;
    // Scale 2 both ways. New column 2 starts at trunc(1.5) = 1, and column 3 at 2 lies past the
    // source, so it is held at column 1. Both new rows read source row 0.
    paint(grow, 2, 1, [](int x, int, int) { return x == 0 ? 10 : 20; });
    grow.ResampleAreaAverage(4, 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(px(grow, 0, y, 0), 10);
        EXPECT_EQ(px(grow, 1, y, 0), 20);
        EXPECT_EQ(px(grow, 2, y, 0), 20);
        EXPECT_EQ(px(grow, 3, y, 0), 20);
    }
}

TEST_F(MosaicImageOps, BilinearInterpolatesBetweenNeighbours)
{
    // 3 × 2 → 8 × 2: positions x / 4 and y / 2 are exact quarters and halves.
    CQvImage img;
    // Blue grows by 100 per column and 4 per row, so interpolated values are easy to predict;
    // green stays 50 everywhere.
    paint(img, 3, 2, [](int x, int y, int c) { return c == 0 ? 100 * x + 4 * y : 50; });
    img.ResampleBilinear(8, 2);
    ASSERT_EQ(img.width, 8);
    const int row0[] = {0, 25, 50, 75, 100, 125, 150, 175};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(px(img, x, 0, 0), row0[x]) << x;
        // Row position 0.5 lies half way between rows 0 and 1, whose blue differs by 4, so 2 is
        // added.
        EXPECT_EQ(px(img, x, 1, 0), row0[x] + 2) << x << " (half-way between the rows)";
        EXPECT_EQ(px(img, x, 1, 1), 50) << x;
    }
    // Two drains for two new rows, with no progress steps at all.
    EXPECT_EQ(host.pumps, 2) << "one drain per new row";
    EXPECT_EQ(host.pos, 0) << "no progress";
}

TEST_F(MosaicImageOps, BilinearToTheSameSizeIsNotTheIdentity)
{
    CQvImage img;
    // Two pictures painted alike, so the resampled one can be compared with the untouched one.
    paint(img, 5, 5, [](int x, int y, int) { return (x * 53 + y * 29) % 251; });
    CQvImage before;
    paint(before, 5, 5, [](int x, int y, int) { return (x * 53 + y * 29) % 251; });
    // Positions are x × 4 / 5 here, not x, so inside pixels land between source pixels and change.
    img.ResampleBilinear(5, 5);
    int changed = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            changed += px(img, x, y, 0) != px(before, x, y, 0);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(px(img, 0, 0, 0), px(before, 0, 0, 0)) << "position 0 maps onto itself";
}

TEST_F(MosaicImageOps, BilinearFromOnePixelWideOrHighReadsInsideTheSource)
{
    CQvImage column;
    paint(column, 1, 3, [](int, int y, int) { return 40 * y; });   // rows 0, 40, 80
    // The source has one column, so every new column reads column 0 alone.
    column.ResampleBilinear(4, 5);
    // ky = 5 / 2: row positions 0, 0.4, 0.8, 1.2, 1.6.
    const int expected[] = {0, 16, 32, 48, 64};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(px(column, x, y, 1), expected[y]) << x << "," << y;

    CQvImage dot;
    // A single pixel must fill every output pixel with its own bytes, 60, 61, 62.
    paint(dot, 1, 1, [](int, int, int c) { return 60 + c; });
    dot.ResampleBilinear(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(px(dot, x, y, c), 60 + c);
}

TEST_F(MosaicImageOps, FillWithColorRefBlocksTheWindowAndFills)
{
    // The constructor puts the picture in the base and leaves pixels unallocated; the fill has to
    // create them.
    CQvImage img(3, 4, 1, 2, 3);   // picture in the base, no pixels yet
    // The value's low byte lands in red (byte 2) and its third byte in blue (byte 0).
    img.FillWithColorRef(0x302010);
    ASSERT_NE(img.pixels, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(px(img, x, y, 0), 0x30);
            EXPECT_EQ(px(img, x, y, 1), 0x20);
            EXPECT_EQ(px(img, x, y, 2), 0x10);
        }
    // Each of the four rows drains once, disables the window once and begins a wait. The waits all
    // end (depth 0), but the window stays disabled.
    EXPECT_EQ(host.pumps, 4);
    EXPECT_EQ(host.disables, 4);
    EXPECT_EQ(host.waitBegins, 4);
    EXPECT_EQ(host.waitDepth, 0);
    EXPECT_FALSE(host.mainWindowEnabled) << "the caller unblocks the window";

    CQvImage empty;
    // With no picture at all the fill allocates nothing.
    empty.FillWithColorRef(0xFFFFFF);
    EXPECT_EQ(empty.pixels, nullptr);
}

TEST_F(MosaicImageOps, ShiftTowardColorTable)
{
    // Two pixels: blue 0 and 100 (mean 50), green 10 and 20 (mean 15), red 250 and 254 (mean 252).
    auto make = [](CQvImage& img) {
        paint(img, 2, 1, [](int x, int, int c) {
            const int v[3][2] = {{0, 100}, {10, 20}, {250, 254}};
            return v[c][x];
        });
    };
    // Means are blue 50, green 15, red 252. Each channel moves by (target − mean) × percent / 100,
    // truncated and clamped. At 50 %, red gets +1.5, so 250 → 251 and 254 → 255.5, clamped to 255;
    // blue gets −25, so 0 → 0 and 100 → 75.
    const uint32_t target = 255u | (15u << 8) | (0u << 16);   // red 255, green 15, blue 0
    struct Case { int percent; int blue[2]; int green[2]; int red[2]; };
    for (Case c : {Case{0, {0, 100}, {10, 20}, {250, 254}},
                   Case{100, {0, 50}, {10, 20}, {253, 255}},
                   Case{50, {0, 75}, {10, 20}, {251, 255}}}) {
        SCOPED_TRACE(c.percent);
        CQvImage img;
        make(img);
        img.ShiftTowardColor(target, c.percent);
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(px(img, x, 0, 0), c.blue[x]) << x;
            EXPECT_EQ(px(img, x, 0, 1), c.green[x]) << x;
            EXPECT_EQ(px(img, x, 0, 2), c.red[x]) << x;
        }
    }
    EXPECT_EQ(host.pumps, 0) << "no draining";

    CQvImage empty;
    // With no picture the shift allocates nothing and leaves the size at 0.
    empty.ShiftTowardColor(target, 100);
    EXPECT_EQ(empty.pixels, nullptr);
    EXPECT_EQ(empty.width, 0);
}

TEST_F(MosaicImageOps, MapChannelLevelsBlendTable)
{
    // One row holding every byte value in every channel.
    auto make = [](CQvImage& img) { paint(img, 256, 1, [](int x, int, int) { return x; }); };
    // 0..255 onto 0..255 leaves the channel unchanged at any percent.
    for (int channel : {1, 2, 3})
        for (int percent : {0, 37, 100}) {
            CQvImage img;
            make(img);
            // Channel 1 is red (byte 2), 2 green and 3 blue (byte 0), hence the byte index 3 −
            // channel.
            img.MapChannelLevelsBlend(0.0f, 255.0f, 0.0f, 255.0f, channel, percent);
            for (int v = 0; v < 256; ++v)
                ASSERT_EQ(px(img, v, 0, 3 - channel), v) << channel << " " << percent;
        }
    // Nine runs of a one-row picture give one drain each.
    EXPECT_EQ(host.pumps, 9) << "one drain per row";

    struct Case { float iLo, iHi; int channel, percent; int byteIndex; std::vector<std::pair<int, int>> map; };
    const std::vector<Case> cases = {
        // Equal input levels below 255: the high level becomes one above.
        {100.0f, 100.0f, 1, 100, 2, {{0, 0}, {100, 0}, {101, 255}, {255, 255}}},
        // Equal input levels at 255: the low level becomes one below.
        {255.0f, 255.0f, 2, 100, 1, {{0, 0}, {254, 0}, {255, 255}}},
    };
    for (const Case& c : cases) {
        CQvImage img;
        make(img);
        img.MapChannelLevelsBlend(0.0f, 255.0f, c.iLo, c.iHi, c.channel, c.percent);
        for (auto [v, expected] : c.map)
            EXPECT_EQ(px(img, v, 0, c.byteIndex), expected) << c.iLo << " " << v;
        // Only the chosen channel's byte may change; 77 is checked in the other two.
        for (int other = 0; other < 3; ++other) {
            if (other != c.byteIndex) {
                EXPECT_EQ(px(img, 77, 0, other), 77) << "other channels keep their bytes";
            }
        }
    }
    // Output 100..200 blended at 50 %: u = (50 (100 + k v) + 50 v) × 0.01.
    {
        CQvImage img;
        make(img);
        img.MapChannelLevelsBlend(100.0f, 200.0f, 0.0f, 255.0f, 3, 50);
        // k = 100 / 255. At v = 0: 50 × 100 × 0.01 = 50. At v = 255: (50 × 200 + 50 × 255) × 0.01
        // = 227.5, truncated to 227.
        EXPECT_EQ(px(img, 0, 0, 0), 50);
        EXPECT_EQ(px(img, 255, 0, 0), 227);
    }
    // An unknown channel changes nothing.
    CQvImage img;
    make(img);
    // The output levels are reversed, which would show if channel 4 touched any byte.
    img.MapChannelLevelsBlend(255.0f, 0.0f, 0.0f, 255.0f, 4, 100);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(px(img, 10, 0, c), 10);
}

TEST(MosaicColourArithmetic, PrimariesAndGrey)
{
    struct Case { double r, g, b, hue, chroma, luma; };
    // Luma is 0.3 R + 0.59 G + 0.11 B, so the primaries give 76.5, 150.45 and 28.05.
    for (Case c : {Case{255, 0, 0, 113.19859051364831, 194.20221419952966, 76.5},
                   Case{0, 255, 0, -135.00000000000014, 212.76843045903212, 150.45},
                   Case{0, 0, 255, -7.045769124867495, 228.67685715874268, 28.05}}) {
        EXPECT_NEAR(HueFromRgb(c.r, c.g, c.b), c.hue, 1e-9) << c.r << c.g << c.b;
        EXPECT_DOUBLE_EQ(ChromaFromRgb(c.r, c.g, c.b), c.chroma);
        EXPECT_DOUBLE_EQ(LumaFromRgb(c.r, c.g, c.b), c.luma);
    }
    // Grey: luma 128, practically no chroma; its hue carries no meaning.
    EXPECT_EQ(LumaFromRgb(128, 128, 128), 128.0);
    // Grey should have no chroma, but the double arithmetic may leave a tiny residue, so the bound
    // is 1e-12 rather than zero.
    EXPECT_LT(ChromaFromRgb(128, 128, 128), 1e-12);
    const double h = HueFromRgb(128, 128, 128);
    EXPECT_TRUE(h > -180.0 && h <= 180.0);
}

TEST(MosaicColourArithmetic, SummationOrderIsKept)
{
    // Luma adds (0.11 B + 0.59 G) + 0.3 R; the other order gives 4.789999999999999.
    EXPECT_EQ(LumaFromRgb(1, 5, 14), 4.79);
    // B − Y is 0.89 B − (0.3 R + 0.59 G); ((0.89 B − 0.3 R) − 0.59 G) gives 32.689827163813526.
    EXPECT_EQ(ChromaFromRgb(1, 10, 42), 32.68982716381352);
}

namespace {

class MosaicImageFiles : public MosaicImageOps {
protected:
    void SetUp() override
    {
        MosaicImageOps::SetUp();
        // The imaging libraries are loaded for each file test and freed in TearDown.
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
    }
    void TearDown() override { FreeIk5Libraries(); }
    std::string file(const char* name) const { return temp.file(name); }
    testing_support::TempFolder temp{"kuorin-mosaic"};
    // Declared after temp, so the folder exists before the reference binds to its path.
    const fs::path& dir = temp.path();
};

// Quadrants of 32 × 32 (whole JPEG blocks): bottom-left red, bottom-right green,
// top-left blue, top-right white; buffer rows count from the bottom.
int quadrant(int x, int y, int c)
{
    // Indexed [buffer row / 32][column / 32][byte], bytes blue, green, red. Entry {0, 0, 255} is
    // therefore red, at the bottom left.
    static const int colours[2][2][3] = {{{0, 0, 255}, {0, 255, 0}}, {{255, 0, 0}, {255, 255, 255}}};
    return colours[y / 32][x / 32][c];
}

} // namespace

TEST_F(MosaicImageFiles, SaveAndLoadJpeg)
{
    CQvImage src;
    paint(src, 64, 64, quadrant);
    // Every block is a single colour on 32-pixel edges, which keeps JPEG loss small.
    ASSERT_TRUE(src.SaveJpeg(file("q.jpg")));
    EXPECT_EQ(src.imageHandle, nullptr) << "released after a successful save";

    CQvImage img;
    ASSERT_TRUE(img.LoadImageFile(file("q.jpg")));
    EXPECT_EQ(img.width, 64);
    EXPECT_EQ(img.height, 64);
    EXPECT_EQ(img.bytesPerPixel, 3);
    EXPECT_EQ(img.fileName, file("q.jpg"));
    EXPECT_EQ(img.imageHandle, nullptr);
    double diff = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                diff += std::abs(px(img, x, y, c) - quadrant(x, y, c));
    // JPEG is lossy, so only the mean absolute difference per byte is bounded, below 2.
    EXPECT_LT(diff / (64 * 64 * 3), 2.0);
    EXPECT_EQ(host.pumps, 0) << "loading does not drain";
}

TEST_F(MosaicImageFiles, LoadResizedSamplesNearestFromTheBottom)
{
    CQvImage src;
    paint(src, 64, 64, quadrant);
    ASSERT_TRUE(src.SaveJpeg(file("q.jpg")));

    CQvImage img;
    ASSERT_TRUE(img.LoadImageFileResized(file("q.jpg"), 3, 5));
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 5);
    EXPECT_EQ(img.bytesPerPixel, 3);
    EXPECT_EQ(img.fileName, file("q.jpg"));
    EXPECT_EQ(img.imageHandle, nullptr);
    // Output x samples source column int(x × 64 / 3): x = 1 gives 21 (left half) and x = 2 gives
    // 42 (right). Output y = 2 gives buffer row 25 (bottom) and y = 3 gives 38 (top). The
    // tolerance of 6 absorbs JPEG loss.
    const double kx = 64.0 / 3, ky = 64.0 / 5;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(px(img, x, y, c), quadrant(int(x * kx), int(y * ky), c), 6) << x << "," << y;
    EXPECT_EQ(host.pumps, 0);

    // A zero width fails and leaves no pixels.
    EXPECT_FALSE(img.LoadImageFileResized(file("q.jpg"), 0, 5));
    EXPECT_EQ(img.pixels, nullptr);
}

TEST_F(MosaicImageFiles, FailedLoadsAndSaves)
{
    fs::path text = dir / "text.jpg";
    { std::FILE* f = std::fopen(text.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    CQvImage img;
    // A file named .jpg holding text fails to load, as does a missing file, and neither leaves
    // pixels or a handle.
    EXPECT_FALSE(img.LoadImageFile(text.string()));
    EXPECT_FALSE(img.LoadImageFile(file("missing.jpg")));
    EXPECT_EQ(img.pixels, nullptr);
    EXPECT_EQ(img.imageHandle, nullptr);

    // A failed write keeps the handle until the next save (or the destructor) releases it.
    CQvImage pic;
    paint(pic, 8, 8, quadrant);
    // The folder does not exist, so the write fails, and the handle made for it stays held.
    EXPECT_FALSE(pic.SaveJpeg((dir / "no-such-folder" / "a.jpg").string()));
    EXPECT_NE(pic.imageHandle, nullptr);
    // The next successful save releases the held handle.
    EXPECT_TRUE(pic.SaveJpeg(file("a.jpg")));
    EXPECT_EQ(pic.imageHandle, nullptr);
    EXPECT_FALSE(pic.SaveJpeg((dir / "no-such-folder" / "a.jpg").string()));

    CQvImage none;
    // A picture without pixels cannot be saved, and no file is created.
    EXPECT_FALSE(none.SaveJpeg(file("b.jpg")));
    EXPECT_FALSE(fs::exists(dir / "b.jpg"));
}
