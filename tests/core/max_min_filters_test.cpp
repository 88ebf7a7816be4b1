// Largest and smallest value over the nine neighbourhood shapes.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/BgrPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::Bgr;
using testing_support::committed;
using testing_support::grey;

// Reads the blue, green and red bytes of one pixel straight from pixels. Row y is counted as the
// buffer stores it, and each row is stepped by Stride(), so any row padding is skipped rather than
// read as a pixel.
Bgr at(const CQvImage& img, int x, int y)
{
    const uint8_t* p = img.pixels + size_t(y) * img.Stride() + 3 * size_t(x);
    return {p[0], p[1], p[2]};
}

// Uses ASSERT rather than EXPECT, so the check stops at the first wrong pixel. A wrong picture
// then reports one column and row instead of hundreds. The stop returns only from this helper, not
// from the calling test.
void expectPicture(const CQvImage& img, const std::function<Bgr(int, int)>& want, const std::string& what)
{
    ASSERT_NE(img.pixels, nullptr) << what;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(at(img, x, y), want(x, y)) << what << " at column " << x << ", row " << y;
}

void expectGrey(const CQvImage& img, const std::function<int(int, int)>& want, const std::string& what)
{
    // Turns a grey level into a pixel with all three channels equal, so the grey pictures are
    // checked byte for byte like colour ones.
    expectPicture(img, [&](int x, int y) { int v = want(x, y); return Bgr{v, v, v}; }, what);
}

// Offsets (dx, dy) of each shape at radius r, dy counting rows upwards, as the dialog lists them.
bool inShape(int shape, int r, int dx, int dy)
{
    // Every shape is first cut to the square of side 2r + 1. The line shapes (3 to 8) then only
    // need their own rule inside it: at r = 2, shape 3 is the five offsets dx = −2..2 with dy = 0.
    if (std::abs(dx) > r || std::abs(dy) > r)
        return false;
    switch (shape) {
    // Disc by squared distance. At r = 3 the offset (3, 1) is left out because 9 + 1 > 9, while
    // (3, 0) stays in.
    case 0: return dx * dx + dy * dy <= r * r;
    case 1: return true;
    case 2: return std::abs(dx) + std::abs(dy) <= r;
    case 3: return dy == 0;
    case 4: return dx == 0;
    case 5: return dy == dx;
    case 6: return dy == -dx;
    case 7: return dx == 0 || dy == 0;
    case 8: return std::abs(dx) == std::abs(dy);
    }
    // Any other shape number holds no offsets.
    return false;
}

} // namespace

// With radius 0 the window is the pixel alone, so each of the nine shapes, under both filters,
// must give back every byte unchanged.
TEST(MaxMinFilter, RadiusZeroKeepsThePictureForEveryShape)
{
    // Channels differ from one another and from pixel to pixel, so a swapped channel or a shifted
    // pixel would show. 200 − 9y stays positive for the four rows.
    auto value = [](int x, int y) { return Bgr{17 * x + y, 200 - 9 * y, (x * y * 5) % 256}; };
    for (int shape = 0; shape <= 8; ++shape) {
        for (bool max : {true, false}) {
            auto img = committed(9, 4, value);
            max ? img->MaxFilter(0, shape) : img->MinFilter(0, shape);
            expectPicture(*img, value, (max ? "max shape " : "min shape ") + std::to_string(shape));
        }
    }
}

TEST(MaxMinFilter, SpreadsASinglePixelIntoItsShape)
{
    // One white pixel in black under the maximum (one black pixel in white under the
    // minimum) becomes the shape itself, mirrored through the centre: every shape is
    // symmetric. The diagonals rise (shape 5) or fall (shape 6) to the right on the screen.
    const int cx = 6, cy = 5;
    // With the pixel at (6, 5) in 13 × 11, even radius 5 stays inside the picture, so no shape is
    // clipped at an edge.
    for (int r : {1, 3, 5}) {
        for (int shape = 0; shape <= 8; ++shape) {
            auto white = grey(13, 11, [&](int x, int y) { return x == cx && y == cy ? 255 : 0; });
            white->MaxFilter(r, shape);
            expectGrey(*white, [&](int x, int y) { return inShape(shape, r, x - cx, y - cy) ? 255 : 0; },
                       "max shape " + std::to_string(shape) + " radius " + std::to_string(r));
            auto black = grey(13, 11, [&](int x, int y) { return x == cx && y == cy ? 0 : 255; });
            black->MinFilter(r, shape);
            expectGrey(*black, [&](int x, int y) { return inShape(shape, r, x - cx, y - cy) ? 0 : 255; },
                       "min shape " + std::to_string(shape) + " radius " + std::to_string(r));
        }
    }
}

// At radius 1 the disc's rule dx² + dy² ≤ 1 and the diamond's |dx| + |dy| ≤ 1 pick the same five
// offsets. The square adds the four corners, so on a texture its minimum must differ.
TEST(MaxMinFilter, DiscAndDiamondAgreeAtRadiusOne)
{
    auto texture = [](int x, int y) { return Bgr{(x * 53 + y * 29) % 256, (x * 11 + y * 97) % 256, (x * y * 7) % 256}; };
    auto disc = committed(10, 7, texture), diamond = committed(10, 7, texture), square = committed(10, 7, texture);
    disc->MinFilter(1, 0);
    diamond->MinFilter(1, 2);
    square->MinFilter(1, 1);
    // BufferSize covers the whole buffer, padding included, so all of it is compared.
    const size_t n = disc->BufferSize();
    EXPECT_EQ(std::vector<uint8_t>(disc->pixels, disc->pixels + n),
              std::vector<uint8_t>(diamond->pixels, diamond->pixels + n));
    EXPECT_NE(std::vector<uint8_t>(disc->pixels, disc->pixels + n),
              std::vector<uint8_t>(square->pixels, square->pixels + n));
}

TEST(MaxMinFilter, HorizontalLineWidensVerticalLinesOnly)
{
    // Shape 3 takes neighbours along the row only. At radius 2 the white column 5 spreads over
    // columns 3 to 7, while a white row already holds 255 across its whole window and stays one
    // row thick.
    auto vertical = grey(11, 7, [](int x, int) { return x == 5 ? 255 : 0; });
    vertical->MaxFilter(2, 3);
    expectGrey(*vertical, [](int x, int) { return x >= 3 && x <= 7 ? 255 : 0; }, "vertical line");

    auto horizontal = grey(11, 7, [](int, int y) { return y == 3 ? 255 : 0; });
    horizontal->MaxFilter(2, 3);
    expectGrey(*horizontal, [](int, int y) { return y == 3 ? 255 : 0; }, "horizontal line");
}

TEST(MaxMinFilter, NeighboursOutsideThePictureAreLeftOut)
{
    // Values rise away from the bottom-left corner; column 0 of row 1 is the largest, so
    // reading past the end of row 0 into row 1 would show.
    auto value = [](int x, int y) { return x == 0 && y == 1 ? 250 : 10 * x + 50 * y; };
    auto img = grey(4, 3, value);
    img->MaxFilter(1, 1);
    // Around (0, 0) the square of radius 1 keeps only these four pixels, and (0, 1) holds 250. At
    // (3, 0) the values are 20, 30, 70 and 80.
    EXPECT_EQ(at(*img, 0, 0)[0], 250);    // (0,0) (1,0) (0,1) (1,1): the four inside
    EXPECT_EQ(at(*img, 3, 0)[0], 80);     // (2,0) (3,0) (2,1) (3,1)
    EXPECT_EQ(at(*img, 3, 2)[0], 130);    // the top-right corner: (3, 2)

    // The same picture turned upside down in value: the minimum of 255 − v is 255 minus the
    // maximum, giving 5, 175 and 125.
    auto low = grey(4, 3, [&](int x, int y) { return 255 - value(x, y); });
    low->MinFilter(1, 1);
    EXPECT_EQ(at(*low, 0, 0)[0], 5);
    EXPECT_EQ(at(*low, 3, 0)[0], 175);
    EXPECT_EQ(at(*low, 3, 2)[0], 125);
}

TEST(MaxMinFilter, RunsReachTheEdgesAtEveryRadius)
{
    // Along one row the window [x − r, x + r] is cut at the picture's edges: the large values
    // at both ends must reach every pixel within r of them.
    const int v[9] = {90, 10, 20, 30, 5, 40, 15, 25, 80};
    // Radii run past the row's length. From r = 8 on, each window covers all nine pixels, so every
    // pixel takes 90. At x = 4, r = 4 the window is 0..8 as well.
    for (int r = 0; r <= 9; ++r) {
        for (bool max : {true, false}) {
            // The minimum runs on 255 − v, so the same reference maximum m, turned into 255 − m,
            // checks it.
            auto img = grey(9, 1, [&](int x, int) { return max ? v[x] : 255 - v[x]; });
            max ? img->MaxFilter(r, 3) : img->MinFilter(r, 3);
            expectGrey(*img, [&](int x, int) {
                int m = 0;
                for (int i = std::max(0, x - r); i <= std::min(8, x + r); ++i)
                    m = std::max(m, v[i]);
                return max ? m : 255 - m;
            }, (max ? "max radius " : "min radius ") + std::to_string(r));
        }
    }
}

TEST(MaxMinFilter, ChannelsAreTakenSeparately)
{
    const Bgr a{10, 200, 30}, b{100, 20, 60};
    auto img = committed(2, 1, [&](int x, int) { return x == 0 ? a : b; });
    // The maximum takes b's blue and red and a's green, making a colour that neither pixel has.
    img->MaxFilter(1, 3);
    EXPECT_EQ(at(*img, 0, 0), (Bgr{100, 200, 60}));
    // This expects the per-channel minimum of the original a and b, not of the maximum just
    // written. The second filter therefore reads the committed picture rather than the first
    // filter's output.
    img->MinFilter(1, 3);
    EXPECT_EQ(at(*img, 1, 0), (Bgr{10, 20, 30}));
}

TEST(MaxMinFilter, RadiiBeyondThePictureReachEveryInsideNeighbour)
{
    // Mod 251 keeps every value below 256 while spreading them over the picture.
    auto value = [](int x, int y) { return (37 * x + 91 * y) % 251; };
    int largest = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            largest = std::max(largest, value(x, y));
    struct Case { int shape; std::function<int(int, int)> want; };
    const Case cases[] = {
        {0, [&](int, int) { return largest; }},
        {1, [&](int, int) { return largest; }},
        {2, [&](int, int) { return largest; }},
        {4, [&](int x, int) {
             int m = 0;
             for (int y = 0; y < 5; ++y)
                 m = std::max(m, value(x, y));
             return m;
         }},
        {5, [&](int x, int y) {   // the whole rising diagonal through (x, y)
             int m = 0;
             // k from −8 to 8 covers every diagonal in 8 × 5, however far it runs.
             for (int k = -8; k <= 8; ++k)
                 if (x + k >= 0 && x + k < 8 && y + k >= 0 && y + k < 5)
                     m = std::max(m, value(x + k, y + k));
             return m;
         }},
    };
    for (const Case& c : cases) {
        // Radius 100 and INT_MAX must give the same as a radius just covering the picture. The
        // window is cut at the edges before any offset is added.
        for (int r : {100, INT_MAX}) {
            auto img = grey(8, 5, value);
            img->MaxFilter(r, c.shape);
            expectGrey(*img, c.want, "shape " + std::to_string(c.shape) + " radius " + std::to_string(r));
        }
    }
}

TEST(MaxMinFilter, NegativeRadiusWritesTheStartValue)
{
    for (bool max : {true, false}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        // Sets the progress range so the recorded position counts the steps the filter takes.
        rec.setProgressRange(0, 100);
        auto img = grey(5, 4, [](int x, int y) { return 40 * x + y; });
        max ? img->MaxFilter(-1, 1) : img->MinFilter(INT_MIN, 0);
        // With a negative radius no neighbour is taken. Each pixel keeps the starting value, 0 for
        // the maximum and 255 for the minimum, and all four rows are still stepped.
        expectGrey(*img, [&](int, int) { return max ? 0 : 255; }, max ? "max" : "min");
        EXPECT_EQ(rec.pos, 4);
    }
}

TEST(MaxMinFilter, OneRowStepPerRowAndNoneForAnUnknownShape)
{
    struct Case { int shape, radius, steps; };
    // Each known shape steps once per row, nine here, whatever the radius. Shapes 9, −1 and
    // INT_MAX step nothing.
    for (Case c : {Case{0, 1, 9}, {1, 20, 9}, {8, 3, 9}, {9, 1, 0}, {-1, 1, 0}, {INT_MAX, 5, 0}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 100);
        auto img = grey(6, 9, [](int x, int y) { return 20 * x + y; });
        const std::vector<uint8_t> before(img->pixels, img->pixels + img->BufferSize());
        img->MaxFilter(c.radius, c.shape);
        EXPECT_EQ(rec.pos, c.steps) << "shape " << c.shape;
        EXPECT_EQ(rec.pumps, c.steps) << "shape " << c.shape;
        if (c.steps == 0) {
            // An unknown shape leaves every byte as it was.
            EXPECT_EQ(std::vector<uint8_t>(img->pixels, img->pixels + img->BufferSize()), before);
        }
    }
    auto fresh = grey(3, 3, [](int, int) { return 1; });
    fresh->FreePixels();
    // Shape 9 on a picture without pixels must not allocate any.
    fresh->MinFilter(1, 9);
    EXPECT_EQ(fresh->pixels, nullptr);
}
