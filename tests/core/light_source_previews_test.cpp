// The light source dialog's previews: the filters' bytes when the picture is shown at
// scale 1, the frame's bands, and a light of no size.
#include "core/RecordingHost.h"
#include "dialogs/effects/LightSourcePreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace preview::light_source;

using testing_support::loadGenerated;
using testing_support::topDownBuffer;

namespace {

// Both sides are odd and not multiples of the lane groups.
constexpr int kW = 37, kH = 29;

// Bytes depend only on position and wrap in uint8_t, so every call builds the same picture.
void fillPicture(CQvImage& pic)
{
    loadGenerated(pic, kW, kH, [](int x, int r, uint8_t* p) {
        p[0] = uint8_t(x * 11 + r);
        p[1] = uint8_t(255 - x * 3 - r * 9);
        p[2] = uint8_t(x * r);
    });
}

} // namespace

TEST(LightSourcePreview, AtScaleOneGivesTheFiltersBytes)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    struct Light {
        int cx, cy, spread, size;
    };
    // Centre counted from the bottom; halo and core, a core at or beyond the halo, no
    // light, a centre outside the picture.
    const Light lights[] = {{10, 5, 20, 4}, {30, 25, 12, 0}, {18, 14, 6, 9}, {18, 14, 7, 7},
                            {0, 0, 0, 0},   {-8, 40, 45, 3}};
    const uint8_t red = 250, green = 120, blue = 10;
    for (const Light& l : lights) {
        SCOPED_TRACE(testing::Message() << l.cx << ", " << l.cy << " spread " << l.spread << " size " << l.size);
        for (bool cross : {false, true}) {
            CQvImage pic;
            fillPicture(pic);
            // The source is the base read top down. out starts as a copy of it, so bytes the
            // preview leaves alone still compare equal.
            const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
            preview::Buffer out = source;
            if (cross) {
                CrossLaserPreview(source, out, l.cx, l.cy, l.spread, l.size, red, green, blue, kW, kH);
                pic.AddLightCrossLaser(l.cx, l.cy, l.spread, l.size, red, green, blue);
            } else {
                LightSpherePreview(source, out, l.cx, l.cy, l.spread, l.size, red, green, blue, kW, kH);
                pic.AddLightSphere(l.cx, l.cy, l.spread, l.size, red, green, blue);
            }
            // The preview buffer must match the filter's pixels read in the same top-down order.
            EXPECT_EQ(out, topDownBuffer(pic, pic.pixels)) << (cross ? "cross laser" : "sphere");
            // A light with spread and size both 0 must also leave every preview byte as it was.
            if (l.spread == 0 && l.size == 0) {
                EXPECT_EQ(out, source) << "no light changes nothing";
            }
        }
    }
    // Widths run from 0 to 40, and the last is wider than both sides of the picture.
    for (int width : {0, 1, 2, 5, 15, 40}) {
        CQvImage pic;
        fillPicture(pic);
        const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
        preview::Buffer out = source;
        FramePreview(source, out, width, red, green, blue, kW, kH);
        pic.FrameBorder(width, red, green, blue);
        EXPECT_EQ(out, topDownBuffer(pic, pic.pixels)) << "frame " << width;
    }
}

TEST(LightSourcePreview, FrameBandsAreOnePixelNarrowerAtTheRightAndTop)
{
    struct Case {
        int width;
        std::vector<std::string> rows;   // from the top: F frame, . picture
    };
    // Width 1 covers the left column and the bottom row. Width 2 covers two columns at the left
    // and two rows at the bottom, but only one column at the right and one row at the top.
    const Case cases[] = {
        {0, {"......", "......", "......", "......", "......"}},
        {1, {"F.....", "F.....", "F.....", "F.....", "FFFFFF"}},
        {2, {"FFFFFF", "FF...F", "FF...F", "FFFFFF", "FFFFFF"}},
    };
    for (const Case& c : cases) {
        preview::Buffer source(6, 5);
        // The picture is 90 and the frame 200, so the first byte alone tells frame from picture.
        std::fill(source.bytes.begin(), source.bytes.end(), uint8_t(90));
        preview::Buffer out = source;
        FramePreview(source, out, c.width, 200, 200, 200, 6, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const char got = out.pixel(x, y)[0] == 200 ? 'F' : '.';
                EXPECT_EQ(got, c.rows[size_t(y)][size_t(x)]) << "width " << c.width << " at (" << x << ", " << y << ")";
            }
    }
}
