// Mask builders: levels, ramps across rows, columns and dragged lines, radial ramps,
// regions cut from a full mask, minimum combination and inversion.
#include "core/Region.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A w × h picture with a current buffer, ready for masks.
struct Picture {
    CQvImage img;
    Picture(int w, int h)
    {
        img.width = w;
        img.height = h;
        img.bytesPerPixel = 3;
        img.EnsurePixels();
    }
    // Mask byte of channel c at column x, buffer row r.
    int at(int x, int r, int c = 0) const
    {
        return img.maskPixels[size_t(r) * img.Stride() + size_t(x) * 3 + c];
    }
    std::vector<uint8_t> mask() const { return {img.maskPixels, img.maskPixels + img.BufferSize()}; }
};

} // namespace

TEST(ImageMasksTest, VerticalRampTable)
{
    struct Case {
        int y0, y1;
        std::vector<int> rows;   // level of buffer rows 0..7
    };
    const Case cases[] = {
        {2, 6, {0, 0, 0, 63, 127, 191, 255, 255}},
        {6, 2, {255, 255, 255, 191, 127, 63, 0, 0}},
    };
    for (const Case& c : cases) {
        Picture p(3, 8);
        p.img.SetMaskRampV(c.y0, c.y1, 0, 255);
        ASSERT_NE(p.img.maskPixels, nullptr);
        EXPECT_EQ(p.img.maskDirty, 1);
        for (int r = 0; r < 8; ++r)
            for (int x = 0; x < 3; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(p.at(x, r, ch), c.rows[r]) << c.y0 << "->" << c.y1 << " row " << r;
        // Pad bytes of a new mask stay 0.
        EXPECT_EQ(p.img.maskPixels[9], 0);
    }
}

TEST(ImageMasksTest, HorizontalRampRunsAlongColumns)
{
    Picture p(8, 2);
    p.img.SetMaskRampH(2, 6, 0, 255);
    const int expected[] = {0, 0, 0, 63, 127, 191, 255, 255};
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(p.at(x, r), expected[x]);
}

TEST(ImageMasksTest, EqualEndsLeaveMaskAndFlagUntouched)
{
    Picture p(4, 4);
    p.img.SetMaskRampV(3, 3, 0, 255);
    p.img.SetMaskRampH(1, 1, 0, 255);
    p.img.SetMaskRampLine(2, 2, 2, 2, 0, 255);
    p.img.SetMaskRadial(1, 1, 1, 1, 0, 255);
    p.img.InvertMask();
    EXPECT_EQ(p.img.maskPixels, nullptr);
    EXPECT_EQ(p.img.maskDirty, 0);

    p.img.SetMaskLevel(40);
    p.img.maskDirty = 0;
    const auto before = p.mask();
    p.img.AddMaskRadial(2, 2, 2, 2, 0, 255);
    EXPECT_EQ(p.mask(), before);
    EXPECT_EQ(p.img.maskDirty, 0);
}

TEST(ImageMasksTest, LineRampMatchesAxisRampsForAxisDrags)
{
    Picture line(5, 8), ramp(5, 8);
    line.img.SetMaskRampLine(3, 2, 3, 6, 0, 255);   // vertical drag
    ramp.img.SetMaskRampV(2, 6, 0, 255);
    EXPECT_EQ(line.mask(), ramp.mask());

    Picture hline(8, 3), hramp(8, 3);
    hline.img.SetMaskRampLine(6, 1, 2, 1, 0, 255);  // horizontal drag, right to left
    hramp.img.SetMaskRampH(6, 2, 0, 255);
    EXPECT_EQ(hline.mask(), hramp.mask());
}

TEST(ImageMasksTest, DiagonalLineRampIsABandBetweenThePerpendiculars)
{
    Picture p(21, 21);
    p.img.SetMaskRampLine(5, 5, 15, 15, 0, 255);
    // The perpendicular through (5,5) is x + r = 10; through (15,15) it is x + r = 30.
    EXPECT_EQ(p.at(0, 0), 0);
    EXPECT_EQ(p.at(5, 5), 0);
    EXPECT_EQ(p.at(15, 15), 255);
    EXPECT_EQ(p.at(20, 20), 255);
    // Halfway (x + r = 20) lies half the drag's length from the first perpendicular.
    EXPECT_EQ(p.at(10, 10), 127);
    EXPECT_EQ(p.at(0, 20), p.at(10, 10));   // constant along a perpendicular
    // Levels rise monotonically along the drag.
    for (int k = 5; k < 15; ++k)
        EXPECT_LE(p.at(k, k), p.at(k + 1, k + 1));

    // Levels given high to low swap the ends: the same band, reversed.
    Picture q(21, 21);
    q.img.SetMaskRampLine(5, 5, 15, 15, 255, 0);
    EXPECT_EQ(q.at(0, 0), 255);
    EXPECT_EQ(q.at(20, 20), 0);
}

TEST(ImageMasksTest, RadialRampReachesTheEndLevelAtTheEdgePointAndStays)
{
    Picture p(30, 30);
    p.img.SetMaskRadial(10, 10, 20, 10, 0, 255);   // edge point 10 pixels from the centre
    EXPECT_EQ(p.at(10, 10), 0);
    EXPECT_EQ(p.at(15, 10), 127);
    EXPECT_EQ(p.at(20, 10), 255);
    EXPECT_EQ(p.at(10, 20), 255);
    EXPECT_EQ(p.at(29, 29), 255);
    EXPECT_EQ(p.at(16, 18), 255);   // distance exactly 10
    EXPECT_EQ(p.img.maskDirty, 1);

    // Falling ramp: limited between the two levels.
    Picture f(30, 30);
    f.img.SetMaskRadial(10, 10, 20, 10, 200, 50);
    EXPECT_EQ(f.at(10, 10), 200);
    EXPECT_EQ(f.at(29, 29), 50);
}

TEST(ImageMasksTest, AddRadialCombinesByMinimumOrBuildsANewMask)
{
    Picture p(30, 30);
    p.img.AddMaskRadial(10, 10, 20, 10, 0, 255);   // no mask yet: a plain radial ramp
    Picture ref(30, 30);
    ref.img.SetMaskRadial(10, 10, 20, 10, 0, 255);
    EXPECT_EQ(p.mask(), ref.mask());

    p.img.AddMaskRadial(25, 25, 25, 15, 0, 255);
    EXPECT_EQ(p.at(10, 10), 0);
    EXPECT_EQ(p.at(25, 25), 0);
    EXPECT_EQ(p.at(0, 29), 255);
}

TEST(ImageMasksTest, RegionMaskCountsRegionRowsFromTheTop)
{
    Picture p(6, 5);
    p.img.SetMaskRegion(core::RectRegion(1, 0, 3, 2));   // top two rows, columns 1 and 2
    EXPECT_EQ(p.img.maskDirty, 1);
    for (int r = 0; r < 5; ++r)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 3 && r >= 3;   // buffer rows 4 and 3
            EXPECT_EQ(p.at(x, r), inside ? 0 : 255) << x << "," << r;
        }
    // The mask starts filled with 255, pad bytes included.
    EXPECT_EQ(p.img.maskPixels[18], 255);

    // A region reaching outside the picture is cut to it.
    Picture q(4, 4);
    q.img.SetMaskRegion(core::RectRegion(-10, -10, 100, 100));
    for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(q.at(x, r), 0);
}

TEST(ImageMasksTest, AddEllipseOnALevelMaskGivesZeroInsideAndTheLevelOutside)
{
    Picture p(20, 12);
    p.img.SetMaskLevel(200);
    p.img.maskDirty = 0;
    const core::EllipseRegion ellipse(2, 1, 18, 11);
    p.img.AddMaskRegion(ellipse);
    EXPECT_EQ(p.img.maskDirty, 1);
    for (int i = 0; i < 12; ++i)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(p.at(x, 11 - i, c), ellipse.contains(x, i) ? 0 : 200) << x << "," << i;

    // Without a mask the add variant is the plain region mask.
    Picture a(20, 12), b(20, 12);
    a.img.AddMaskRegion(ellipse);
    b.img.SetMaskRegion(ellipse);
    EXPECT_EQ(a.mask(), b.mask());
}

TEST(ImageMasksTest, InvertTwiceRestoresTheMask)
{
    Picture p(7, 5);
    p.img.SetMaskRampLine(0, 0, 6, 4, 10, 240);
    const auto original = p.mask();
    p.img.maskDirty = 0;
    p.img.InvertMask();
    EXPECT_EQ(p.img.maskDirty, 1);
    EXPECT_EQ(p.at(0, 0), 255 - original[0]);
    EXPECT_EQ(p.img.maskPixels[21], 0);   // pad bytes are not colour bytes
    p.img.InvertMask();
    EXPECT_EQ(p.mask(), original);
}

TEST(ImageMasksTest, LevelMaskAndEmptyPicture)
{
    Picture p(2, 2);
    p.img.SetMaskLevel(77);
    EXPECT_EQ(p.at(0, 0), 77);
    EXPECT_EQ(p.at(1, 1, 2), 77);
    EXPECT_EQ(p.img.maskPixels[6], 0);   // pad

    CQvImage empty;
    empty.SetMaskLevel(5);
    empty.SetMaskRampV(0, 3, 0, 255);
    empty.SetMaskRegion(core::RectRegion(0, 0, 3, 3));
    EXPECT_EQ(empty.maskPixels, nullptr);
    EXPECT_EQ(empty.maskDirty, 0);
}
