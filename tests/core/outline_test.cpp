// The outline effect: the picture convolved with the directional difference kernel, the
// base only read, one progress step per row whose kernel window lies inside the picture.
#include "core/RecordingHost.h"
#include "edge/Outline.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::filterResult;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Three columns, rows from the bottom up: blue rises, green and red fall.
std::vector<Rgb> risingBlue()
{
    std::vector<Rgb> px;
    for (int blue : {0, 60, 120, 180, 240, 255, 255})
        for (int x = 0; x < 3; ++x)
            px.push_back({255 - blue, 255 - blue, blue});
    return px;
}

std::vector<Rgb> columnsOf(std::vector<int> blueFromBottom)
{
    std::vector<Rgb> px;
    for (int blue : blueFromBottom)
        for (int x = 0; x < 3; ++x)
            px.push_back({0, 0, blue});
    return px;
}

struct Case {
    std::string what;
    int width, height;
    std::vector<Rgb> in;
    int direction, sensitivity, strength;
    std::vector<Rgb> out;   // empty: the picture stays as it was
    int steps;              // progress steps the run makes
};

} // namespace

TEST(Outline, ConvolvesWithTheDirectionalKernel)
{
    const Rgb flat{90, 140, 30};
    const std::vector<Rgb> flat5x6(30, flat);
    const std::vector<Case> cases = {
        {"up, sensitivity 1: differences against the row above, mirrored at both ends", 3, 7, risingBlue(), 1, 1, 1,
         columnsOf({0, 120, 120, 120, 75, 15, 0}), 5},
        {"a flat picture becomes black, border included", 5, 6, flat5x6, 6, 2, 1, std::vector<Rgb>(30, {0, 0, 0}),
         2},
        {"the hidden centre builds no kernel", 5, 6, flat5x6, 4, 2, 1, {}, 0},
        {"a strength above the sensitivity builds no kernel", 5, 6, flat5x6, 0, 1, 2, {}, 0},
        {"a direction outside the radios builds no kernel", 5, 6, flat5x6, -1, 3, 2, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 2 * c.height);   // as the command sets it
        const auto outlined = [&c](CQvImage& image) { edge::DrawOutline(image, c.direction, c.sensitivity, c.strength); };
        EXPECT_EQ(filterResult(host, c.width, c.height, c.in, outlined), c.out.empty() ? c.in : c.out);
        EXPECT_EQ(host.pos, c.steps);
    }
}

TEST(Outline, PicturesSmallerThanTheKernelStayInsideTheirBuffer)
{
    // An 11 × 11 kernel on a 3 × 2 picture: the convolution's small-picture rule gives a
    // defined result (the sanitizer build checks that nothing outside the buffer is read).
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    const std::vector<Rgb> in = {{1, 2, 3}, {40, 50, 60}, {200, 100, 0}, {9, 9, 9}, {0, 255, 0}, {30, 20, 10}};
    setPicture(image, 3, 2, in);
    edge::DrawOutline(image, 8, 5, 3);
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.basePixels), in);
    EXPECT_EQ(host.pos, 0);
}
