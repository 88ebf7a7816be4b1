// The button dialog's preview: its bands and corner diagonals, its limits, and the filter's
// bytes when the picture is shown at scale 1.
#include "core/RecordingHost.h"
#include "dialogs/effects/ButtonEffectPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using preview::button::PreviewButton;
using testing_support::greyBuffer;

using testing_support::loadGenerated;
using testing_support::topDownBuffer;

namespace {

} // namespace

TEST(ButtonPreview, BandsAndCornerDiagonalsOfASixBySixPicture)
{
    // Grey 100 with a = 10 and b = 100: left 110, right 90, top 200, bottom 0.
    const preview::Buffer source = greyBuffer(6, 6, 100);
    preview::Buffer out = source;
    PreviewButton(source, out, 2, 10, 100, 6, 6);
    // Rows from the top. The bottom-left corner pixel is in the left band, the rest of
    // that square's diagonal in the bottom band; where r = t (top-right), j = t (top-left)
    // and r = i (bottom-right) the top or bottom band wins. Right and top bands are one
    // pixel narrower than left and bottom.
    const std::vector<std::string> bands = {
        "LTTTTT",
        "LL...R",
        "LL...R",
        "LL...R",
        "LBBBBB",
        "LBBBBB",
    };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const uint8_t* p = out.pixel(x, y);
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]);
            const char got = p[0] == 110 ? 'L' : p[0] == 90 ? 'R' : p[0] == 200 ? 'T' : p[0] == 0 ? 'B' : '.';
            EXPECT_EQ(got, bands[size_t(y)][size_t(x)]) << "(" << x << ", " << y << ") = " << int(p[0]);
        }
}

TEST(ButtonPreview, LimitsAndAZeroBand)
{
    struct Case {
        const char* name;
        int grey, n, a, b;
        int x, y;       // a pixel of a 8 × 8 picture, rows from the top
        int expected;
    };
    const Case cases[] = {
        {"band 0 changes nothing", 77, 0, 255, -255, 0, 7, 77},
        {"a white left band stays white", 255, 3, 200, 0, 0, 4, 255},
        {"a black right band stays black", 0, 3, 200, 0, 7, 4, 0},
        {"negative amounts sink the left band", 100, 3, -60, 0, 1, 4, 40},
        {"negative amounts raise the bottom band", 100, 3, 0, -60, 4, 7, 160},
        {"outside the bands nothing changes", 100, 3, 255, 255, 4, 4, 100},
    };
    for (const Case& c : cases) {
        const preview::Buffer source = greyBuffer(8, 8, c.grey);
        preview::Buffer out = source;
        PreviewButton(source, out, c.n, c.a, c.b, 8, 8);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(out.pixel(c.x, c.y)[ch], c.expected) << c.name;
        }
        if (c.n == 0) {
            EXPECT_EQ(out, source) << c.name;
        }
    }
}

TEST(ButtonPreview, AtScaleOneGivesTheFiltersBytes)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    constexpr int kW = 23, kH = 17;
    CQvImage pic;
    loadGenerated(pic, kW, kH, [](int x, int r, uint8_t* p) {
        p[0] = uint8_t(x * 11 + r);
        p[1] = uint8_t(255 - x * 3 - r * 9);
        p[2] = uint8_t(x * r);
    });
    const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
    struct Setting {
        int n, a, b;
    };
    // Start values, sunken, overlapping squares (n above half the height), no band.
    for (const Setting& s : {Setting{1, 128, 128}, Setting{5, 128, 128}, Setting{4, -90, 30},
                             Setting{10, 255, -255}, Setting{30, 40, 70}, Setting{0, 255, 255}}) {
        preview::Buffer out = source;
        PreviewButton(source, out, s.n, s.a, s.b, kW, kH);
        pic.ButtonEffect(s.n, s.a, s.b);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* f = pic.pixels + size_t(kH - 1 - y) * pic.Stride() + size_t(x) * 3;
                ASSERT_TRUE(std::equal(f, f + 3, out.pixel(x, y)))
                    << "n " << s.n << " a " << s.a << " b " << s.b << " at (" << x << ", " << y << ")";
            }
    }
}
