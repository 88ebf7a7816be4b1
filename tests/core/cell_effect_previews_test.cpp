// The square-pyramid, circle mosaic and beads previews: faces sorted toward the apex,
// round cells in the mean of the region under them, the bead filters' bytes on a whole
// picture, and the sizes that leave the region unchanged.
#include "core/RecordingHost.h"
#include "core/Region.h"
#include "dialogs/effects/CellMosaicPreview.h"
#include "dialogs/effects/PyramidPreview.h"
#include "filters/RegionSpans.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

using preview::Buffer;
using preview::beads::BeadsPreview;
using preview::circle_mosaic::CircleMosaicPreview;
using preview::pyramid::PyramidPreview;
using testing_support::greyBuffer;
using testing_support::variedBuffer;

namespace {

struct Mean {
    int b, g, r;
};

// The truncated mean of the source over the pixels of the region (w × h) around (cx, cy)
// with d² < limit, inside the square |dx|, |dy| ≤ radius.
Mean meanAround(const Buffer& s, int w, int h, int cx, int cy, int radius, long limit)
{
    double sum[3] = {};
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const long d2 = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
            if (x < 0 || y < 0 || x >= w || y >= h || d2 >= limit)
                continue;
            for (int c = 0; c < 3; ++c)
                sum[c] += s.pixel(x, y)[c];
            ++n;
        }
    if (n == 0)
        return {0, 0, 0};
    return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
}

bool pixelIs(const Buffer& b, int x, int y, Mean m)
{
    const uint8_t* p = b.pixel(x, y);
    return p[0] == m.b && p[1] == m.g && p[2] == m.r;
}

} // namespace

TEST(PyramidPreview, EachFaceGetsBackItsValuesSortedFromItsOuterRowsToTheApex)
{
    struct Case {
        int bw, bl, cx, cy, w, h;
    };
    for (const Case& c : {Case{40, 40, 20, 20, 70, 60}, Case{24, 16, 8, 10, 50, 37}, Case{8, 40, 6, 30, 33, 41}}) {
        SCOPED_TRACE(testing::Message() << c.bw << " x " << c.bl << " apex " << c.cx << ", " << c.cy);
        const Buffer source = variedBuffer(c.w + 5, c.h + 4);
        Buffer out = source;
        PyramidPreview(source, out, c.bw, c.bl, c.cx, c.cy, c.w, c.h);

        // The faces as the block rows lay them; a pixel belongs to the first face of
        // upper right, upper left, lower right, lower left that holds it.
        const int64_t half = c.bl / 2;
        int faceCount = 0;
        for (int64_t y0 = -c.bl; y0 < c.h; y0 += half) {
            const int64_t p = (y0 / -half) % 2;
            for (int64_t x0 = p * (c.bw / 2) - c.bw; x0 < c.w; x0 += c.bw) {
                const filters::Corner top{x0 + c.bw / 2, y0}, right{x0 + c.bw, y0 + half},
                    bottom{x0 + c.bw / 2, y0 + c.bl}, left{x0, y0 + half}, apex{x0 + c.cx, y0 + c.bl - c.cy};
                const core::PolygonRegion faces[4] = {
                    filters::polygonOf({top, right, apex}), filters::polygonOf({left, top, apex}),
                    filters::polygonOf({right, bottom, apex}), filters::polygonOf({bottom, left, apex})};
                std::vector<std::pair<int, int>> pixels[4];   // each in its writing order
                for (int64_t y = std::max<int64_t>(y0, 0); y < std::min<int64_t>(y0 + c.bl, c.h); ++y)
                    for (int64_t x = std::max<int64_t>(x0, 0); x < std::min<int64_t>(x0 + c.bw, c.w); ++x)
                        for (int f = 0; f < 4; ++f)
                            if (faces[f].contains(int(x), int(y))) {
                                pixels[f].emplace_back(int(x), int(y));
                                break;
                            }
                for (int f = 2; f < 4; ++f)   // lower faces are written from the bottom row up
                    std::stable_sort(pixels[f].begin(), pixels[f].end(),
                                     [](auto a, auto b) { return a.second > b.second; });
                for (int f = 0; f < 4; ++f) {
                    if (pixels[f].empty())
                        continue;
                    ++faceCount;
                    for (int ch = 0; ch < 3; ++ch) {
                        std::vector<uint8_t> held, given;
                        for (auto [x, y] : pixels[f]) {
                            held.push_back(source.pixel(x, y)[ch]);
                            given.push_back(out.pixel(x, y)[ch]);
                        }
                        std::sort(held.begin(), held.end());
                        ASSERT_EQ(given, held) << "face " << f << " of block (" << x0 << ", " << y0 << ")";
                    }
                }
            }
        }
        EXPECT_GT(faceCount, 8);
        EXPECT_NE(out, source);
    }
}

TEST(PyramidPreview, AValueMovesToTheLastPixelOfItsFaceByHand)
{
    // The 8 × 8 block at (0, 0) with its apex in the middle: T (4, 0), R (8, 4), B (4, 8),
    // L (0, 4), A (4, 4). With left and top edges inside and right and bottom edges outside,
    // its faces hold, in their writing order (upper faces from the top, lower faces from the
    // bottom, each row from the left):
    //   upper right  (4,1) (4,2) (5,2) (4,3) (5,3) (6,3)
    //   upper left   (3,1) (2,2) (3,2) (1,3) (2,3) (3,3)
    //   lower right  (4,7) (4,6) (5,6) (4,5) (5,5) (6,5) (4,4) (5,4) (6,4) (7,4)
    //   lower left   (3,7) (2,6) (3,6) (1,5) (2,5) (3,5) (0,4) (1,4) (2,4) (3,4)
    // On black, one coloured pixel of a face is its largest value in every channel and goes
    // to the face's last pixel; every other pixel stays black.
    struct Move {
        int fromX, fromY, toX, toY;
        Mean colour;
    };
    const Move moves[] = {
        {4, 1, 6, 3, {200, 10, 20}},    // upper right
        {3, 1, 3, 3, {30, 210, 40}},    // upper left
        {4, 7, 7, 4, {50, 60, 220}},    // lower right
        {3, 7, 3, 4, {230, 70, 80}},    // lower left
    };
    Buffer source = greyBuffer(8, 8, 0);
    for (const Move& m : moves) {
        uint8_t* p = source.pixel(m.fromX, m.fromY);
        p[0] = uint8_t(m.colour.b);
        p[1] = uint8_t(m.colour.g);
        p[2] = uint8_t(m.colour.r);
    }
    Buffer out = source;
    PyramidPreview(source, out, 8, 8, 4, 4, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Mean want{0, 0, 0};
            for (const Move& m : moves)
                if (m.toX == x && m.toY == y)
                    want = m.colour;
            EXPECT_TRUE(pixelIs(out, x, y, want)) << x << ", " << y;
        }
}

TEST(PyramidPreview, OneColourStaysAndNothingOutsideTheRegionChanges)
{
    const Buffer grey = greyBuffer(60, 50, 77);
    Buffer out = grey;
    PyramidPreview(grey, out, 40, 40, 20, 20, 60, 50);
    EXPECT_EQ(out, grey);

    // Pixels of the buffer beyond the region belong to no block.
    const Buffer source = variedBuffer(60, 50);
    out = source;
    PyramidPreview(source, out, 16, 12, 8, 6, 35, 30);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            if (x >= 35 || y >= 30) {
                ASSERT_TRUE(std::equal(out.pixel(x, y), out.pixel(x, y) + 3, source.pixel(x, y)));
            }
}

TEST(CellMosaicPreviews, SizesTheSlidersCannotGiveLeaveTheRegionUnchanged)
{
    struct Case {
        const char* what;
        std::function<void(const Buffer&, Buffer&)> run;
    };
    const Case cases[] = {
        {"pyramid width 0", [](const Buffer& s, Buffer& t) { PyramidPreview(s, t, 0, 40, 0, 0, 30, 20); }},
        {"pyramid length 1", [](const Buffer& s, Buffer& t) { PyramidPreview(s, t, 40, 1, 20, 0, 30, 20); }},
        {"circle radius 0", [](const Buffer& s, Buffer& t) { CircleMosaicPreview(s, t, 0, 10, 30, 20); }},
        {"beads radius 0", [](const Buffer& s, Buffer& t) { BeadsPreview(s, t, 0, 100, 10, 0, true, 30, 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Buffer source = variedBuffer(30, 20);
        Buffer target = greyBuffer(30, 20, 9);
        c.run(source, target);
        EXPECT_EQ(target, greyBuffer(30, 20, 9));
    }
}

TEST(CircleMosaicPreview, DiscsOfTheRadiusOverSquaresAndSquarenessFillsTheWindows)
{
    const int w = 80, h = 70;
    const Buffer source = variedBuffer(w, h);
    Buffer out = source;
    CircleMosaicPreview(source, out, 10, 0, w, h);
    // The disc of the cell at (20, 10): every pixel with d² < 100 in its own mean.
    const Mean disc = meanAround(source, w, h, 20, 10, 10, 100);
    for (int y = 0; y <= 20; ++y)
        for (int x = 10; x <= 30; ++x)
            if ((x - 20) * (x - 20) + (y - 10) * (y - 10) < 100) {
                ASSERT_TRUE(pixelIs(out, x, y, disc)) << x << ", " << y;
            }
    // Between the discs the squares show: (20, 20) lies in no disc, and the square centred
    // there paints it with the mean over that square's own disc.
    EXPECT_FALSE(pixelIs(out, 20, 20, disc));
    EXPECT_TRUE(pixelIs(out, 20, 20, meanAround(source, w, h, 20, 20, 10, 100)));

    // Squareness 50: the disc of (20, 10) covers its whole 21 × 21 window (the parts not
    // painted over by the discs at (40, 10) and (10, 30), (30, 30) after it).
    out = source;
    CircleMosaicPreview(source, out, 10, 50, w, h);
    const Mean square = meanAround(source, w, h, 20, 10, 10, 1L << 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_TRUE(pixelIs(out, x, y, square)) << x << ", " << y;
}

TEST(CircleMosaicPreview, EqualsTheCircleMosaicCountedFromTheOtherEdge)
{
    // The filter lays its squares on buffer rows -r, r, 3r, ... and its discs on rows 0, 2r,
    // ... from the bottom; the preview lays them on rows 0, 2r, ... and r, 3r, ... from the
    // region's top. A picture 4rk + r + 1 rows high seen from the top therefore holds both
    // layers of the preview on the filter's, r rows away from their own starts. Compared
    // away from the top and bottom edges, and off the rows where two squares meet between
    // the discs: the filter paints those from the bottom, the preview from the top.
    for (const int r : {5, 3}) {
        SCOPED_TRACE(testing::Message() << "radius " << r);
        const int w = 53, h = 4 * r * 3 + r + 1;
        const Buffer region = variedBuffer(w, h);
        Buffer out = region;
        CircleMosaicPreview(region, out, r, 0, w, h);

        core::RecordingHost host;
        host.setProgressRange(0, 100000);
        core::ScopedHost scoped(host);
        CQvImage image;
        testing_support::loadTopDown(image, region);
        image.CircleMosaic(r, 0);
        for (int y = 2 * r; y < h - 2 * r; ++y) {
            if (y % (2 * r) == r)
                continue;
            ASSERT_EQ(std::memcmp(image.pixels + size_t(h - 1 - y) * image.Stride(), out.pixel(0, y), size_t(w) * 3), 0)
                << "row " << y;
        }
        EXPECT_NE(out, region);
    }
}

TEST(BeadsPreview, PlainMeansShadingAndTheLayers)
{
    const int w = 60, h = 50;
    const Buffer source = variedBuffer(w, h);
    // Light 0 and shade 0: the bead at (20, 10) is its disc's plain mean.
    Buffer out = source;
    BeadsPreview(source, out, 10, 0, 0, 0, false, w, h);
    const Mean plain = meanAround(source, w, h, 20, 10, 10, 100);
    for (int y = 1; y < 20; ++y)
        for (int x = 11; x < 30; ++x)
            if ((x - 20) * (x - 20) + (y - 10) * (y - 10) < 100) {
                ASSERT_TRUE(pixelIs(out, x, y, plain)) << x << ", " << y;
            }

    // Shade 255 (factor 25.5) on grey 20: the centre keeps 20, every pixel 1 or more away is 0.
    const Buffer grey = greyBuffer(w, h, 20);
    out = grey;
    BeadsPreview(grey, out, 10, 0, 25.5, 0, false, w, h);
    EXPECT_TRUE(pixelIs(out, 20, 10, {20, 20, 20}));
    const std::pair<int, int> away[] = {{21, 10}, {20, 11}, {25, 15}, {12, 10}};
    for (auto [x, y] : away)
        EXPECT_TRUE(pixelIs(out, x, y, {0, 0, 0})) << x << ", " << y;

    // Light 100 on grey 7: bead pixels become 107, the picture between beads stays 7.
    struct Layers {
        bool doubleLayer;
        bool betweenKept;   // (10, 0) lies between the upper beads
    };
    int kept[2] = {};
    const Buffer dark = greyBuffer(w, h, 7);
    for (const Layers& l : {Layers{false, true}, Layers{true, false}}) {
        out = dark;
        BeadsPreview(dark, out, 10, 100, 0, 0, l.doubleLayer, w, h);
        EXPECT_EQ(pixelIs(out, 10, 0, {7, 7, 7}), l.betweenKept);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                kept[l.doubleLayer] += pixelIs(out, x, y, {7, 7, 7});
    }
    EXPECT_GT(kept[0], w * h / 8);       // single: the gaps between the beads
    EXPECT_LT(kept[1] * 4, kept[0]);     // double: the lower layer fills most of them
}

TEST(CellMosaicPreviews, ACellAtTheRegionsEdgeAveragesOnlyItsPixelsInside)
{
    // The region is the left 20 columns of grey 50; beyond it the buffer holds 250.
    Buffer source = greyBuffer(40, 30, 250);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            std::fill(source.pixel(x, y), source.pixel(x, y) + 3, uint8_t(50));
    struct Case {
        const char* what;
        std::function<void(const Buffer&, Buffer&)> run;
    };
    const Case cases[] = {
        {"circle mosaic", [](const Buffer& s, Buffer& t) { CircleMosaicPreview(s, t, 10, 0, 20, 30); }},
        {"beads", [](const Buffer& s, Buffer& t) { BeadsPreview(s, t, 10, 0, 0, 0, true, 20, 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Buffer out = source;
        c.run(source, out);
        // The cell at (20, 10) reaches 10 columns past the region's edge.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_TRUE(pixelIs(out, x, y, x < 20 ? Mean{50, 50, 50} : Mean{250, 250, 250})) << x << ", " << y;
    }
}

TEST(BeadsPreview, OnAWholePictureEqualsTheBeadFiltersCountedFromTheOtherEdge)
{
    struct Case {
        const char* what;
        bool doubleLayer;
        int r, light, shade, s;
    };
    for (const Case& c : {Case{"double", true, 7, 40, 15, 3}, Case{"single", false, 6, 0, 100, 5},
                          Case{"double, radius 3", true, 3, 100, 255, 0}}) {
        SCOPED_TRACE(c.what);
        const int w = 53, h = 41;
        const Buffer source = variedBuffer(w, h);
        Buffer out = source;
        BeadsPreview(source, out, c.r, c.light, c.shade * 0.1, c.s, c.doubleLayer, w, h);

        // The picture turned upside down: its buffer rows, counted from the bottom, are the
        // preview's rows counted from the top.
        core::RecordingHost host;
        host.setProgressRange(0, 100000);
        core::ScopedHost scoped(host);
        CQvImage image(w, h, 0, 0, 0);
        image.EnsurePixels();
        for (int y = 0; y < h; ++y)
            std::memcpy(image.pixels + size_t(y) * image.Stride(), source.pixel(0, y), size_t(w) * 3);
        image.CommitToBase();
        if (c.doubleLayer)
            image.BeadsMosaic(c.r, c.light, c.shade * 0.1, c.s);
        else
            image.BeadsMosaicStaggered(c.r, c.light, c.shade * 0.1, c.s);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(std::memcmp(image.pixels + size_t(y) * image.Stride(), out.pixel(0, y), size_t(w) * 3), 0)
                << "row " << y;
    }
}
