// Edge filters: each pixel against its neighbour one column right and one row up on the
// screen, by exclusive or or by a luma difference (0.11 B + 0.59 G + 0.33 R) against an
// inclusive threshold; the top row and the rightmost column are never written.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Runs each case as a filter command does: height − 1 progress steps, none for one row.
void runTable(const std::vector<testing_support::FilterCase>& cases)
{
    testing_support::runFilterTable(cases, [](int height) { return height > 1 ? height - 1 : 0; });
}

std::vector<Rgb> solid(int count, Rgb colour) { return std::vector<Rgb>(size_t(count), colour); }

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kPink{250, 128, 7};
const uint32_t kPinkRef = core::makeColorRef(250, 128, 7);

// A 3 × 3 picture of one colour after a method that paints the four pixels that have a
// neighbour with `inner`: the top row and the rightmost column keep the colour.
std::vector<Rgb> innerPainted(Rgb colour, Rgb inner)
{
    return {inner, inner, colour, inner, inner, colour, colour, colour, colour};
}

// Two rows: the bottom-left pixel P and its neighbour N at the top right; the others black.
std::vector<Rgb> pair(Rgb p, Rgb n) { return {p, kBlack, kBlack, n}; }

} // namespace

TEST(EdgeFilters, UniformPictureTable)
{
    const Rgb c{40, 90, 200};
    runTable({
        {"black base", 3, 3, solid(9, c), [](CQvImage& p) { p.EdgeBlackBase(); }, innerPainted(c, kBlack)},
        {"white base", 3, 3, solid(9, c), [](CQvImage& p) { p.EdgeWhiteBase(); }, innerPainted(c, kWhite)},
        {"by shade", 3, 3, solid(9, c), [](CQvImage& p) { p.EdgeByShade(1, -50); }, solid(9, c)},
        {"in colour", 3, 3, solid(9, c), [](CQvImage& p) { p.EdgeInColor(1, kPinkRef); }, solid(9, c)},
        {"in the image's colour", 3, 3, solid(9, c), [](CQvImage& p) { p.EdgeInImageColor(10); },
         innerPainted(c, kWhite)},
    });
}

TEST(EdgeFilters, ExclusiveOrTable)
{
    // 0x5A ^ 0x0F = 0x55, 0x3C ^ 0xF0 = 0xCC, 0x81 ^ 0x18 = 0x99, channel by channel.
    const Rgb p{0x5A, 0x3C, 0x81}, n{0x0F, 0xF0, 0x18};
    runTable({
        {"black base", 2, 2, pair(p, n), [](CQvImage& i) { i.EdgeBlackBase(); },
         {{0x55, 0xCC, 0x99}, kBlack, kBlack, n}},
        {"white base", 2, 2, pair(p, n), [](CQvImage& i) { i.EdgeWhiteBase(); },
         {{0xAA, 0x33, 0x66}, kBlack, kBlack, n}},
        // The exclusive ors are 85, 204 and 153: 85 or less keeps P, above 85 gives white.
        {"image colour: an exclusive or equal to the threshold keeps the pixel", 2, 2, pair(p, n),
         [](CQvImage& i) { i.EdgeInImageColor(85); }, pair(p, n)},
        {"image colour: one channel below the threshold gives white", 2, 2, pair(p, n),
         [](CQvImage& i) { i.EdgeInImageColor(86); }, {kWhite, kBlack, kBlack, n}},
        {"image colour: a threshold of 0 keeps every pixel", 2, 2, pair(kBlack, kBlack),
         [](CQvImage& i) { i.EdgeInImageColor(0); }, pair(kBlack, kBlack)},
    });
}

TEST(EdgeFilters, ByShadeTable)
{
    const Rgb green100{0, 100, 0};   // luma 59
    const Rgb red{255, 0, 0};        // luma 84.15
    runTable({
        {"white pixel, black neighbour, shade -50: the neighbour's black", 2, 2, pair(kWhite, kBlack),
         [](CQvImage& p) { p.EdgeByShade(1, -50); }, pair(kBlack, kBlack)},
        {"white pixel, black neighbour, shade 50: the neighbour shifted", 2, 2, pair(kWhite, kBlack),
         [](CQvImage& p) { p.EdgeByShade(1, 50); }, {{50, 50, 50}, kBlack, kBlack, kBlack}},
        {"black pixel, white neighbour, shade -50: the pixel itself", 2, 2, pair(kBlack, kWhite),
         [](CQvImage& p) { p.EdgeByShade(1, -50); }, pair(kBlack, kWhite)},
        {"black pixel, white neighbour, shade 50", 2, 2, pair(kBlack, kWhite),
         [](CQvImage& p) { p.EdgeByShade(1, 50); }, {{50, 50, 50}, kBlack, kBlack, kWhite}},
        {"white against black (262.65) reaches the largest threshold", 2, 2, pair(kBlack, kWhite),
         [](CQvImage& p) { p.EdgeByShade(254, 20); }, {{20, 20, 20}, kBlack, kBlack, kWhite}},
        {"a difference equal to the threshold is an edge", 2, 2, pair(green100, kBlack),
         [](CQvImage& p) { p.EdgeByShade(59, 30); }, {{30, 30, 30}, kBlack, kBlack, kBlack}},
        {"a difference below the threshold is not", 2, 2, pair(green100, kBlack),
         [](CQvImage& p) { p.EdgeByShade(60, 30); }, pair(green100, kBlack)},
        {"the red edge's difference is 84.15: threshold 84", 2, 2, pair(red, kBlack),
         [](CQvImage& p) { p.EdgeByShade(84, 7); }, {{7, 7, 7}, kBlack, kBlack, kBlack}},
        {"the red edge's difference is 84.15: threshold 85", 2, 2, pair(red, kBlack),
         [](CQvImage& p) { p.EdgeByShade(85, 7); }, pair(red, kBlack)},
        // 0.33 × 2 and 0.11 × 6 are the same double.
        {"equal luma takes the pixel itself", 2, 2, pair({2, 0, 0}, {0, 0, 6}),
         [](CQvImage& p) { p.EdgeByShade(0, 5); }, {{7, 5, 5}, kBlack, kBlack, {0, 0, 6}}},
        {"the largest shades clamp without overflow", 2, 2, pair({10, 20, 30}, {40, 50, 60}),
         [](CQvImage& p) { p.EdgeByShade(0, INT32_MAX); }, {{255, 255, 255}, kBlack, kBlack, {40, 50, 60}}},
        {"the smallest shade", 2, 2, pair({10, 20, 30}, {40, 50, 60}),
         [](CQvImage& p) { p.EdgeByShade(0, INT32_MIN); }, {{0, 0, 0}, kBlack, kBlack, {40, 50, 60}}},
    });
}

TEST(EdgeFilters, InColorTable)
{
    const Rgb green100{0, 100, 0};
    // A single bright pixel at (1, 1) of 3 × 3 marks itself and the pixel below and left of it.
    std::vector<Rgb> bright = solid(9, kBlack);
    bright[4] = kWhite;
    std::vector<Rgb> marked = bright;
    marked[0] = kPink;
    marked[4] = kPink;
    runTable({
        {"a single bright pixel", 3, 3, bright, [](CQvImage& p) { p.EdgeInColor(1, kPinkRef); }, marked},
        {"a difference equal to the threshold is an edge", 2, 2, pair(green100, kBlack),
         [](CQvImage& p) { p.EdgeInColor(59, kPinkRef); }, {kPink, kBlack, kBlack, kBlack}},
        {"a difference below the threshold is not", 2, 2, pair(green100, kBlack),
         [](CQvImage& p) { p.EdgeInColor(60, kPinkRef); }, pair(green100, kBlack)},
        {"the red edge at threshold 84", 2, 2, pair({255, 0, 0}, kBlack),
         [](CQvImage& p) { p.EdgeInColor(84, kPinkRef); }, {kPink, kBlack, kBlack, kBlack}},
        {"the red edge at threshold 85", 2, 2, pair({255, 0, 0}, kBlack),
         [](CQvImage& p) { p.EdgeInColor(85, kPinkRef); }, pair({255, 0, 0}, kBlack)},
    });
}

TEST(EdgeFilters, NarrowPicturesTable)
{
    const std::vector<Rgb> row{{1, 2, 3}, {200, 100, 50}, {9, 8, 7}};
    // One row high: no neighbour anywhere, no progress step.
    runTable({
        {"one row, black base", 3, 1, row, [](CQvImage& p) { p.EdgeBlackBase(); }, row},
        {"one row, white base", 3, 1, row, [](CQvImage& p) { p.EdgeWhiteBase(); }, row},
        {"one row, by shade", 3, 1, row, [](CQvImage& p) { p.EdgeByShade(1, 50); }, row},
        {"one row, in colour", 3, 1, row, [](CQvImage& p) { p.EdgeInColor(1, kPinkRef); }, row},
        {"one row, in the image's colour", 3, 1, row, [](CQvImage& p) { p.EdgeInImageColor(10); }, row},
        // One pixel wide: the steps are taken, nothing is written.
        {"one column, black base", 1, 3, row, [](CQvImage& p) { p.EdgeBlackBase(); }, row},
        {"one column, white base", 1, 3, row, [](CQvImage& p) { p.EdgeWhiteBase(); }, row},
        {"one column, by shade", 1, 3, row, [](CQvImage& p) { p.EdgeByShade(1, 50); }, row},
        {"one column, in colour", 1, 3, row, [](CQvImage& p) { p.EdgeInColor(1, kPinkRef); }, row},
        {"one column, in the image's colour", 1, 3, row, [](CQvImage& p) { p.EdgeInImageColor(10); }, row},
    });
}

TEST(EdgeFilters, AMissingOutputLeavesTheTopRowAndRightColumnBlack)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 2, 2, solid(4, {40, 90, 200}));
    image.FreePixels();
    image.EdgeWhiteBase();
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.pixels), (std::vector<Rgb>{kWhite, kBlack, kBlack, kBlack}));
}
