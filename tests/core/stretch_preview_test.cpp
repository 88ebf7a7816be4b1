// The levels stretch of the histogram correction dialog, against hand-worked values and
// the bytes of the command's filter.
#include "core/RecordingHost.h"
#include "dialogs/tone/HistogramPreview.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace hg = preview::histogram;

namespace {

// 256 pixels in one row: red v, green 255 − v, blue v × 7 (low byte).
preview::Buffer ramp()
{
    // Blue v × 7 wraps within a byte: v = 40 gives 280, stored as 24. The blue values are
    // therefore not monotonic, unlike red and green.
    preview::Buffer b(256, 1);
    for (int v = 0; v < 256; ++v) {
        uint8_t* p = b.pixel(v, 0);
        p[0] = uint8_t(v * 7);
        p[1] = uint8_t(255 - v);
        p[2] = uint8_t(v);
    }
    return b;
}

} // namespace

TEST(StretchPreview, MapsTheChosenChannelsBetweenTheTwoPositions)
{
    // Grey values through the stretch: what red and green (stored in single precision
    // first) and blue (not) become; channels not chosen keep the value.
    struct Point {
        int value, redGreen, blue;
    };
    struct Case {
        const char* what;
        int lo, hi, channel;
        std::vector<Point> points;
    };
    // Each table value is worked from (value − lo) × 255 / (hi − lo), truncated. For 100 to 200,
    // value 150 gives 50 × 2.55 = 127.5, which becomes 127, and 101 gives 2.55, which becomes 2.
    const Case cases[] = {
        {"100 to 200 on red", 100, 200, hg::RedOnly,
         {{0, 0, 0}, {100, 0, 0}, {101, 2, 2}, {150, 127, 127}, {199, 252, 252}, {200, 255, 255}, {255, 255, 255}}},
        // 2.55 × 100 falls just below 255 in double precision: only blue shows it.
        {"200 to 100 inverts", 200, 100, hg::AllChannels,
         {{0, 255, 255}, {99, 255, 255}, {100, 255, 254}, {150, 127, 127}, {200, 0, 0}, {255, 0, 0}}},
        {"equal positions give two levels", 128, 128, hg::GreenOnly,
         {{0, 0, 0}, {128, 0, 0}, {129, 255, 255}, {255, 255, 255}}},
        {"equal positions at 255 give two levels too", 255, 255, hg::BlueOnly,
         {{0, 0, 0}, {254, 0, 0}, {255, 255, 255}}},
        {"0 to 255 leaves the channels", 0, 255, hg::AllChannels,
         {{0, 0, 0}, {1, 1, 1}, {77, 77, 77}, {254, 254, 254}, {255, 255, 255}}},
    };
    for (const Case& c : cases) {
        // One grey pixel per point, so all three channels start at the same value.
        preview::Buffer src(int(c.points.size()), 1);
        for (size_t i = 0; i < c.points.size(); ++i)
            std::fill_n(src.pixel(int(i), 0), 3, uint8_t(c.points[i].value));
        // out starts as a copy of src, so a channel that Stretch leaves alone still holds the
        // input.
        preview::Buffer out = src;
        hg::Stretch(src, out, c.lo, c.hi, c.channel, src.width, src.height);
        const bool all = c.channel == hg::AllChannels;
        for (size_t i = 0; i < c.points.size(); ++i) {
            const Point& p = c.points[i];
            const uint8_t* o = out.pixel(int(i), 0);
            // Byte 2 is red, 1 green and 0 blue. A channel not chosen must keep its grey input
            // value.
            EXPECT_EQ(o[2], all || c.channel == hg::RedOnly ? p.redGreen : p.value) << c.what << ": red of " << p.value;
            EXPECT_EQ(o[1], all || c.channel == hg::GreenOnly ? p.redGreen : p.value)
                << c.what << ": green of " << p.value;
            EXPECT_EQ(o[0], all || c.channel == hg::BlueOnly ? p.blue : p.value) << c.what << ": blue of " << p.value;
        }
    }
}

TEST(StretchPreview, RedAndGreenAreTheCommandsBytesAndBlueWithinOneLevel)
{
    for (const auto& [lo, hi] : {std::pair{0, 255}, std::pair{3, 250}, std::pair{17, 90}, std::pair{90, 17},
                                 std::pair{60, 60}, std::pair{255, 255}, std::pair{0, 7}}) {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage pic;
        // The picture is set up by hand as 256 × 1 at 24 bits, matching the ramp's layout byte for
        // byte.
        pic.width = 256;
        pic.height = 1;
        pic.bytesPerPixel = 3;
        pic.bitCount = 24;
        pic.pixels = CQvImage::AllocPictureBuffer(256, 1);
        const preview::Buffer src = ramp();
        std::copy(src.bytes.begin(), src.bytes.end(), pic.pixels);
        // The ramp is committed as the base before MapLevels runs on the same picture.
        pic.CommitToBase();
        pic.MapLevels(0.0f, 255.0f, float(lo), float(hi), 0);
        preview::Buffer out = src;
        // Stretch and MapLevels get the same lo and hi over the same ramp. Red and green must
        // agree exactly, and blue, whose rounding differs, to within one level.
        hg::Stretch(src, out, lo, hi, hg::AllChannels, 256, 1);
        for (int x = 0; x < 256; ++x) {
            const uint8_t* p = out.pixel(x, 0);
            const uint8_t* f = pic.pixels + size_t(x) * 3;
            EXPECT_EQ(p[2], f[2]) << lo << ".." << hi << " red at " << x;
            EXPECT_EQ(p[1], f[1]) << lo << ".." << hi << " green at " << x;
            EXPECT_LE(std::abs(int(p[0]) - int(f[0])), 1) << lo << ".." << hi << " blue at " << x;
        }
    }
}
