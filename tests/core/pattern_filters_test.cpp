// Colour patterns: stripes and dots of one colour chosen by the parity of the column and
// of the buffer row counted from the bottom; every other pixel is an exact copy of the base.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

using Method = void (CQvImage::*)(uint32_t);

const Rgb kPaint{250, 128, 7};

// Distinct colours, distinct in every channel.
std::vector<Rgb> distinctPixels(int count)
{
    std::vector<Rgb> px;
    for (int i = 0; i < count; ++i)
        px.push_back(Rgb{10 + 20 * i, 200 - 15 * i, 33 + 9 * i});
    return px;
}

// A mask in buffer order (bottom row first, each row left to right): '#' painted, '.' kept.
void expectPattern(Method method, int width, int height, const std::string& mask)
{
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " " + mask);
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    const std::vector<Rgb> in = distinctPixels(width * height);
    setPicture(image, width, height, in);
    (image.*method)(core::makeColorRef(uint8_t(kPaint.r), uint8_t(kPaint.g), uint8_t(kPaint.b)));
    std::vector<Rgb> expected = in;
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i] == '#')
            expected[i] = kPaint;
    EXPECT_EQ(pixelsOf(image, image.pixels), expected);
    EXPECT_EQ(pixelsOf(image, image.basePixels), in);
    EXPECT_EQ(host.pos, height) << "one progress step per row";
}

struct PatternCase {
    const char* name;
    Method method;
    const char* oneHigh;    // 4 × 1
    const char* oneWide;    // 1 × 4, bottom first
    const char* twoByTwo;   // bottom-left, bottom-right, top-left, top-right
    const char* threeByThree;
};

} // namespace

TEST(PatternFilters, PaintedPixelsByParityTable)
{
    const PatternCase cases[] = {
        {"horizontal stripes: odd buffer rows", &CQvImage::StripeHorizontal, "....", ".#.#", "..##",
         "...###..."},
        {"vertical stripes: odd columns", &CQvImage::StripeVertical, ".#.#", "....", ".#.#", ".#..#..#."},
        {"dense dots: all but both even", &CQvImage::ColorDotsDense, ".#.#", ".#.#", ".###", ".#.###.#."},
        {"medium dots: x + y even", &CQvImage::ColorDotsMedium, "#.#.", "#.#.", "#..#", "#.#.#.#.#"},
        {"sparse dots: both odd", &CQvImage::ColorDotsSparse, "....", "....", "...#", "....#...."},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectPattern(c.method, 4, 1, c.oneHigh);
        expectPattern(c.method, 1, 4, c.oneWide);
        expectPattern(c.method, 2, 2, c.twoByTwo);
        expectPattern(c.method, 3, 3, c.threeByThree);
    }
}

TEST(PatternFilters, PaddingIsKeptAndAMissingOutputIsCreated)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 1, 2, distinctPixels(2));
    image.pixels[3] = 0xAB;   // padding of row 0 (stride 4)
    image.StripeHorizontal(0xFFFFFF);
    EXPECT_EQ(image.pixels[3], 0xAB);
    EXPECT_EQ(pixelsOf(image, image.pixels), (std::vector<Rgb>{distinctPixels(1)[0], {255, 255, 255}}));

    image.FreePixels();
    image.ColorDotsSparse(0xFFFFFF);
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.pixels), distinctPixels(2)) << "unpainted pixels copy the base";
}
