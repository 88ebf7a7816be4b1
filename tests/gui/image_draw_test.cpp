// Drawing of the picture buffers onto a painter: nearest-neighbour reduction, pixel
// replication, clipped and regional drawing, the flip of the bottom-up rows, and the
// recomposition before drawing.
#include "image/QvImage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Picture whose pixel at column x, buffer row r (0 = bottom) has blue x, green r, red 200.
void makeCoded(CQvImage& img, int w, int h, uint8_t* CQvImage::*buffer = &CQvImage::pixels)
{
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.*buffer = CQvImage::AllocPictureBuffer(w, h);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.*buffer + size_t(r) * img.Stride() + size_t(x) * 3;
            p[0] = uint8_t(x);
            p[1] = uint8_t(r);
            p[2] = 200;
        }
}

QImage canvas(int w, int h)
{
    QImage target(w, h, QImage::Format_RGB32);
    target.fill(QColor(1, 2, 3));
    return target;
}

QImage draw(int w, int h, const std::function<void(QPainter&)>& fn)
{
    QImage target = canvas(w, h);
    QPainter dc(&target);
    fn(dc);
    dc.end();
    return target;
}

const QRgb kUntouched = qRgb(1, 2, 3);

// Picture colour of column x, buffer row r of a coded picture.
QRgb coded(int x, int r) { return qRgb(200, r, x); }

// Number of canvas pixels changed by the drawing.
int changed(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != kUntouched;
    return n;
}

} // namespace

TEST(ImageDrawTest, HalfScaleTakesEveryOtherColumnOfTheBottomRow)
{
    CQvImage img;
    makeCoded(img, 5, 3);
    const QImage out = draw(8, 8, [&](QPainter& dc) { img.DrawScaled(dc, 0.5f); });
    // trunc(0.5 × 5) = 2 by trunc(0.5 × 3) = 1, from columns 0 and 2 of buffer row 0.
    EXPECT_EQ(out.pixel(0, 0), coded(0, 0));
    EXPECT_EQ(out.pixel(1, 0), coded(2, 0));
    EXPECT_EQ(changed(out), 2);
}

TEST(ImageDrawTest, ReductionTableAnchorsAtTheBottomLeft)
{
    // Scale 0.4 of 10 × 5 gives 4 × 2. The scale is a float slightly above 0.4, so column
    // trunc(2 / s) is 4, not 5: columns 0, 2, 4, 7 of buffer rows 0 and 2.
    CQvImage img;
    makeCoded(img, 10, 5);
    const QImage out = draw(10, 10, [&](QPainter& dc) { img.DrawScaled(dc, 0.4f); });
    const int cols[] = {0, 2, 4, 7};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(out.pixel(x, 1), coded(cols[x], 0)) << x;   // bottom output row
        EXPECT_EQ(out.pixel(x, 0), coded(cols[x], 2)) << x;   // top output row
    }
    EXPECT_EQ(changed(out), 8);
}

TEST(ImageDrawTest, ScaleOneDrawsAtTheOriginAndEnlargementReplicatesPixels)
{
    CQvImage img;
    makeCoded(img, 3, 2);
    img.originX = 2;
    img.originY = 1;
    const QImage one = draw(8, 8, [&](QPainter& dc) { img.DrawScaled(dc, 1.0f); });
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(one.pixel(2 + x, 1 + y), coded(x, 1 - y)) << x << "," << y;
    EXPECT_EQ(changed(one), 6);

    img.originX = img.originY = 0;
    const QImage big = draw(12, 12, [&](QPainter& dc) { img.DrawScaled(dc, 3.0f); });
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(big.pixel(x, y), coded(x / 3, 1 - y / 3)) << x << "," << y;   // no smoothing
    EXPECT_EQ(changed(big), 54);
}

TEST(ImageDrawTest, TooSmallAScaleDrawsNothing)
{
    CQvImage img;
    makeCoded(img, 5, 3);
    EXPECT_EQ(changed(draw(8, 8, [&](QPainter& dc) { img.DrawScaled(dc, 0.1f); })), 0);   // dw = 0
    EXPECT_EQ(changed(draw(8, 8, [&](QPainter& dc) { img.DrawScaled(dc, 0.0f); })), 0);
    CQvImage empty;
    EXPECT_EQ(changed(draw(8, 8, [&](QPainter& dc) { empty.DrawScaled(dc, 1.0f); })), 0);
}

TEST(ImageDrawTest, LayerVariantsDrawTheirOwnBuffer)
{
    CQvImage img;
    makeCoded(img, 2, 2, &CQvImage::maskPixels);
    img.basePixels = CQvImage::AllocPictureBuffer(2, 2);   // black base
    const QImage mask = draw(4, 4, [&](QPainter& dc) { img.DrawMaskScaled(dc, 1.0f); });
    EXPECT_EQ(mask.pixel(1, 0), coded(1, 1));
    const QImage base = draw(4, 4, [&](QPainter& dc) { img.DrawBaseScaled(dc, 1.0f); });
    EXPECT_EQ(base.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(changed(draw(4, 4, [&](QPainter& dc) { img.DrawOverScaled(dc, 1.0f); })), 0);
    EXPECT_EQ(changed(draw(4, 4, [&](QPainter& dc) { img.DrawScaled(dc, 1.0f); })), 0);   // no pixels
}

TEST(ImageDrawTest, ClipPartlyOutsideDrawsOnlyTheOverlapInPlace)
{
    CQvImage img;
    makeCoded(img, 6, 4);
    // Rows from the top: clip rows 2..5 and columns 4..9 overlap rows 2..3, columns 4..5.
    const QImage out = draw(12, 8, [&](QPainter& dc) { img.DrawClip(dc, core::Rect{4, 2, 10, 6}); });
    for (int y = 2; y < 4; ++y)
        for (int x = 4; x < 6; ++x)
            EXPECT_EQ(out.pixel(x, y), coded(x, 3 - y)) << x << "," << y;
    EXPECT_EQ(changed(out), 4);

    EXPECT_EQ(changed(draw(12, 8, [&](QPainter& dc) { img.DrawClip(dc, core::Rect{6, 0, 9, 4}); })), 0);
}

TEST(ImageDrawTest, RegionCountsBufferRowsFromTheBottomAndDrawsAtTheCorner)
{
    CQvImage img;
    makeCoded(img, 6, 4);
    // Columns 1..3 of buffer rows 0..1, drawn at (0, 0) with buffer row 1 on top.
    const QImage out = draw(8, 8, [&](QPainter& dc) { img.DrawRegion(dc, 1, 0, 4, 2); });
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(out.pixel(x, 0), coded(1 + x, 1));
        EXPECT_EQ(out.pixel(x, 1), coded(1 + x, 0));
    }
    EXPECT_EQ(changed(out), 6);
    // A rectangle reaching outside the picture is cut to it.
    const QImage cut = draw(8, 8, [&](QPainter& dc) { img.DrawRegion(dc, 4, 3, 9, 9); });
    EXPECT_EQ(cut.pixel(0, 0), coded(4, 3));
    EXPECT_EQ(changed(cut), 2);
}

TEST(ImageDrawTest, RecomposesOnlyWhenAllLayersExist)
{
    CQvImage img;
    makeCoded(img, 2, 1);   // old pixels
    img.basePixels = CQvImage::AllocPictureBuffer(2, 1);
    img.maskPixels = CQvImage::AllocPictureBuffer(2, 1);
    std::fill(img.maskPixels, img.maskPixels + img.BufferSize(), uint8_t(255));
    img.maskDirty = 1;

    // Dirty mask without an overlay: the old pixels are drawn and the flag stays.
    QImage out = draw(4, 4, [&](QPainter& dc) { img.DrawScaled(dc, 1.0f); });
    EXPECT_EQ(out.pixel(1, 0), coded(1, 0));
    EXPECT_EQ(img.maskDirty, 1);

    // With the overlay present the picture is recomposed (mask 255: the overlay) and the flags clear.
    img.overPixels = CQvImage::AllocPictureBuffer(2, 1);
    std::fill(img.overPixels, img.overPixels + img.BufferSize(), uint8_t(9));
    img.overDirty = 1;
    out = draw(4, 4, [&](QPainter& dc) { img.DrawClip(dc, core::Rect{0, 0, 2, 1}); });
    EXPECT_EQ(out.pixel(1, 0), qRgb(9, 9, 9));
    EXPECT_EQ(img.maskDirty, 0);
    EXPECT_EQ(img.overDirty, 0);
}

TEST(ImageDrawTest, DrawingAnAreaGivesThePixelsOfTheWholeDrawingThereAndTouchesNothingElse)
{
    struct Case {
        const char* name;
        float scale;
        int originX, originY;
        core::Rect area;
    };
    // A 23 × 17 picture on a 40 × 30 canvas, reduced, at scale 1 and enlarged, with areas
    // inside, across the edges, outside and empty.
    const Case cases[] = {
        {"reduced, inside", 0.37f, 0, 0, {2, 1, 6, 5}},
        {"reduced, across the right and bottom edges", 0.63f, 0, 0, {9, 6, 40, 30}},
        {"reduced, moved origin", 0.5f, 6, 4, {0, 0, 8, 7}},
        {"reduced, one pixel", 0.77f, 0, 0, {5, 3, 6, 4}},
        {"scale 1", 1.0f, 0, 0, {3, 2, 11, 9}},
        {"enlarged, odd area", 1.7f, 0, 0, {5, 4, 22, 19}},
        {"enlarged, moved origin, across the left edge", 1.3f, 3, 2, {-5, 0, 9, 30}},
        {"outside the drawing", 0.5f, 0, 0, {20, 20, 30, 30}},
        {"empty area", 1.0f, 0, 0, {4, 4, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makeCoded(img, 23, 17);
        img.originX = c.originX;
        img.originY = c.originY;
        const QImage whole = draw(40, 30, [&](QPainter& dc) { img.DrawScaled(dc, c.scale); });
        const QImage part = draw(40, 30, [&](QPainter& dc) { img.DrawScaled(dc, c.scale, c.area); });
        int inside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool in = x >= c.area.left && x < c.area.right && y >= c.area.top && y < c.area.bottom;
                inside += in && whole.pixel(x, y) != kUntouched;
                ASSERT_EQ(part.pixel(x, y), in ? whole.pixel(x, y) : kUntouched) << x << "," << y;
            }
        EXPECT_EQ(changed(part), inside);
    }
    // The layer variants draw their own buffer's part the same way.
    CQvImage layers;
    makeCoded(layers, 9, 7, &CQvImage::basePixels);
    const core::Rect area{1, 1, 4, 3};
    const QImage whole = draw(12, 10, [&](QPainter& dc) { layers.DrawBaseScaled(dc, 0.6f); });
    const QImage part = draw(12, 10, [&](QPainter& dc) { layers.DrawBaseScaled(dc, 0.6f, area); });
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            EXPECT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(changed(part), area.width() * area.height());
}
