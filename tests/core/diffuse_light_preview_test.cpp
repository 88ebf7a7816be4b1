// The light-diffusion previews: the spread over the previewed region with rows counted
// downward, the streaks of the angles the dialogs hand over (negated), the region's edge
// as the picture's edge, the progress of one step per row, and the methods' bytes when the
// whole picture is previewed.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/DiffuseLightPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dl = preview::diffuse_light;

using testing_support::loadGenerated;
using testing_support::topDownBuffer;

namespace {

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, preview::Progress*)>;

preview::Buffer solid(int w, int h, uint8_t b, uint8_t g, uint8_t r)
{
    preview::Buffer buf(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = buf.pixel(x, y);
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    return buf;
}

void setPixel(preview::Buffer& buf, int x, int y, uint8_t b, uint8_t g, uint8_t r)
{
    uint8_t* p = buf.pixel(x, y);
    p[0] = b;
    p[1] = g;
    p[2] = r;
}

// Runs a routine over the whole buffer as a dialog does: target starts as the source.
preview::Buffer run(const preview::Buffer& source, const Routine& routine, preview::Progress* progress = nullptr)
{
    preview::Buffer target = source;
    routine(source, target, progress);
    return target;
}

// The cells, as (dx, dy) from the dot with dy counted upward on screen, that a routine
// lit on a black region with one white dot at its centre.
std::set<std::pair<int, int>> litAround(const Routine& routine, int size = 15)
{
    preview::Buffer src = solid(size, size, 0, 0, 0);
    const int c = size / 2;
    setPixel(src, c, c, 255, 255, 255);
    const preview::Buffer out = run(src, routine);
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x != c || y != c) && out.pixel(x, y)[0] != 0)
                lit.insert({x - c, c - y});
    return lit;
}

class RecordingProgress : public preview::Progress {
public:
    void setRange(int, int) override {}
    void setPos(int p) override
    {
        position = p;
        positions.push_back(p);
    }
    int pos() const override { return position; }
    int position = 0;
    std::vector<int> positions;
};

} // namespace

TEST(DiffuseLightPreview, StreaksLeanAsTheResultsForTheAnglesTheDialogHandsOver)
{
    using Cells = std::set<std::pair<int, int>>;
    const auto line = [](int dialogAngle) {
        return [dialogAngle](const preview::Buffer& s, preview::Buffer& t, preview::Progress* p) {
            dl::PreviewLine(s, t, 4, -dialogAngle, 255, s.width, s.height, p);
        };
    };
    struct Case {
        std::string name;
        int angle;
        Cells lit;
    };
    // Radius 4: offsets with dx² + dy² < 16. At 45 degrees the tangent falls just short of
    // 1, so the streak lies one row short of the diagonal.
    const std::vector<Case> cases = {
        {"45", 45, {{1, 0}, {2, 1}, {3, 2}, {-1, 0}, {-2, -1}, {-3, -2}}},
        {"-45", -45, {{1, 0}, {2, -1}, {3, -2}, {-1, 0}, {-2, 1}, {-3, 2}}},
        {"90", 90, {{0, 1}, {0, 2}, {0, 3}, {0, -1}, {0, -2}, {0, -3}}},
        {"-90", -90, {{0, 1}, {0, 2}, {0, 3}, {0, -1}, {0, -2}, {0, -3}}},
        {"0", 0, {{1, 0}, {2, 0}, {3, 0}, {-1, 0}, {-2, 0}, {-3, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(litAround(line(c.angle)), c.lit) << "angle " << c.name;
}

TEST(DiffuseLightPreview, EqualAnglesLightEachCellOnce)
{
    preview::Buffer src = solid(15, 15, 40, 40, 40);
    setPixel(src, 7, 7, 255, 255, 255);
    const preview::Buffer line = run(src, [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
        dl::PreviewLine(s, t, 6, 30, 255, 15, 15);
    });
    EXPECT_EQ(run(src, [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
                  dl::PreviewCross(s, t, 6, 30, 30, 255, 15, 15);
              }), line);
    EXPECT_EQ(run(src, [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
                  dl::PreviewSnow(s, t, 6, 30, 30, 30, 255, 15, 15);
              }), line);
}

TEST(DiffuseLightPreview, ThresholdRadiusAndDarkerChannels)
{
    // Background (blue 100, green 60, red 20); one source (blue 50, green 200, red 255)
    // at the centre, one pixel of grey 128 two columns to its left.
    preview::Buffer src = solid(9, 9, 100, 60, 20);
    setPixel(src, 4, 4, 50, 200, 255);
    setPixel(src, 2, 4, 128, 128, 128);
    const auto cloud = [&](int radius, int threshold) {
        return run(src, [=](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
            dl::PreviewCloud(s, t, radius, threshold, 9, 9);
        });
    };
    EXPECT_EQ(cloud(1, 0), src) << "radius 1 reaches only the source itself";
    EXPECT_EQ(cloud(3, 256), src) << "no channel reaches a threshold above 255";

    const preview::Buffer at255 = cloud(3, 255);
    // Only the source has a channel at 255; its blue (50) is darker than the background's
    // (100) and leaves that channel alone, while green and red spread.
    const uint8_t* right = at255.pixel(5, 4);
    EXPECT_EQ(right[0], 100);
    EXPECT_GT(right[1], 60);
    EXPECT_GT(right[2], 20);
    // Threshold 0: every pixel spreads, the grey one too: its blue reaches the column
    // left of it, which no other source brightens in blue.
    const preview::Buffer at0 = cloud(3, 0);
    EXPECT_GT(at0.pixel(1, 4)[0], 100);
    EXPECT_EQ(at255.pixel(1, 4)[0], 100);
}

TEST(DiffuseLightPreview, OnlyTheRegionIsSeen)
{
    // A 6 × 4 region at the top-left of a 10 × 8 copy; a white pixel just right of it.
    preview::Buffer src = solid(10, 8, 30, 30, 30);
    setPixel(src, 6, 1, 255, 255, 255);
    preview::Buffer target = src;
    dl::PreviewCloud(src, target, 5, 200, 6, 4);
    EXPECT_EQ(target, src);

    // The method on the same picture lights the pixel left of the white one.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage pic;
    pic.width = 10;
    pic.height = 8;
    pic.bytesPerPixel = 3;
    pic.bitCount = 24;
    pic.pixels = CQvImage::AllocPictureBuffer(10, 8);
    for (int y = 0; y < 8; ++y)
        std::copy(src.pixel(0, y), src.pixel(0, y) + 30, pic.pixels + size_t(7 - y) * pic.Stride());
    pic.CommitToBase();
    pic.DiffuseLightCloud(5, 200);
    EXPECT_GT(pic.pixels[size_t(7 - 1) * pic.Stride() + 5 * 3], 30);
}

TEST(DiffuseLightPreview, ProgressStepsOncePerRowFromZero)
{
    const preview::Buffer src = solid(7, 5, 255, 255, 255);
    const std::vector<Routine> routines = {
        [](const preview::Buffer& s, preview::Buffer& t, preview::Progress* p) { dl::PreviewCloud(s, t, 3, 0, 7, 5, p); },
        [](const preview::Buffer& s, preview::Buffer& t, preview::Progress* p) { dl::PreviewLine(s, t, 3, 10, 0, 7, 5, p); },
        [](const preview::Buffer& s, preview::Buffer& t, preview::Progress* p) {
            dl::PreviewCross(s, t, 0, 10, 20, 0, 7, 5, p);   // nothing reaches: rows still count
        },
        [](const preview::Buffer& s, preview::Buffer& t, preview::Progress* p) {
            dl::PreviewSnow(s, t, 3, 1, 2, 3, 300, 7, 5, p);
        },
    };
    for (size_t i = 0; i < routines.size(); ++i) {
        RecordingProgress progress;
        run(src, routines[i], &progress);
        EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4, 5})) << "routine " << i;
    }
}

TEST(DiffuseLightPreview, AWholePicturePreviewGivesTheMethodsBytes)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    constexpr int kW = 21, kH = 17;
    const auto radians = [](int degrees) { return degrees * core::kPi * core::kDegToRad; };
    struct Case {
        std::string name;
        std::function<void(CQvImage&)> method;
        Routine routine;
    };
    // The routines receive the angles as the dialogs hand them over: negated.
    const std::vector<Case> cases = {
        {"cloud", [](CQvImage& p) { p.DiffuseLightCloud(6, 180); },
         [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) { dl::PreviewCloud(s, t, 6, 180, kW, kH); }},
        {"line", [&](CQvImage& p) { p.DiffuseLightLine(7, radians(45), 200); },
         [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) { dl::PreviewLine(s, t, 7, -45, 200, kW, kH); }},
        {"cross", [&](CQvImage& p) { p.DiffuseLightCross(8, radians(63), radians(-17), 150); },
         [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
             dl::PreviewCross(s, t, 8, -63, 17, 150, kW, kH);
         }},
        {"snow", [&](CQvImage& p) { p.DiffuseLightSnow(9, radians(-30), radians(30), radians(90), 220); },
         [](const preview::Buffer& s, preview::Buffer& t, preview::Progress*) {
             dl::PreviewSnow(s, t, 9, 30, -30, -90, 220, kW, kH);
         }},
    };
    for (const Case& c : cases) {
        CQvImage pic;
        loadGenerated(pic, kW, kH, [](int x, int r, uint8_t* p) {
            p[0] = uint8_t((x * 37 + r * 11) % 256);
            p[1] = uint8_t((x * 13 + r * 29 + 90) % 256);
            p[2] = uint8_t((x * r * 7 + 40) % 256);
        });
        const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
        const preview::Buffer out = run(source, c.routine);
        c.method(pic);
        ASSERT_NE(out, source) << c.name << ": the case spreads light";
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* f = pic.pixels + size_t(kH - 1 - y) * pic.Stride() + size_t(x) * 3;
                ASSERT_TRUE(std::equal(f, f + 3, out.pixel(x, y))) << c.name << " at (" << x << ", " << y << ")";
            }
    }
}
