// The block preview of the add-noise dialog: the grid from the pane's top-left and the
// random blocks after a seed of 0.
#include "dialogs/tone/AddNoisePreview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace an = preview::add_noise;

namespace {

// A pane-sized buffer whose every pixel differs from the noise colour.
preview::Buffer pane(int w, int h)
{
    preview::Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = 7;
        }
    return b;
}

// The pixels that took the colour (1, 2, 3 as red, green, blue).
std::set<std::pair<int, int>> painted(const preview::Buffer& b)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint8_t* p = b.pixel(x, y);
            if (p[0] == 3 && p[1] == 2 && p[2] == 1)
                out.insert({x, y});
        }
    return out;
}

} // namespace

TEST(NoisePreview, GridBlocksFromThePanesTopLeft)
{
    struct Case {
        const char* what;
        int size, step, w, h;       // region inside a 250 × 230 pane
        std::function<bool(int x, int y)> paints;
    };
    const Case cases[] = {
        {"defaults: single pixels every 100", 1, 100, 250, 230,
         [](int x, int y) { return x % 100 == 0 && y % 100 == 0; }},
        {"size 10 with roughness 10 covers the region", 10, 10, 250, 230, [](int, int) { return true; }},
        // A region of 35 × 23: the last blocks start at 30 and 20 and run on to 39 and 29.
        {"blocks spill beyond the region inside the pane", 10, 10, 35, 23,
         [](int x, int y) { return x < 40 && y < 30; }},
        {"size 3 every 50", 3, 50, 120, 60,
         [](int x, int y) { return x % 50 < 3 && y % 50 < 3 && x < 103 && y < 53; }},
    };
    for (const Case& c : cases) {
        const preview::Buffer src = pane(250, 230);
        preview::Buffer out = src;
        an::Grid(src, out, 1, 2, 3, c.size, c.step, c.w, c.h);
        std::set<std::pair<int, int>> want;
        for (int y = 0; y < 230; ++y)
            for (int x = 0; x < 250; ++x)
                if (c.paints(x, y))
                    want.insert({x, y});
        EXPECT_EQ(painted(out), want) << c.what;
        // Unpainted pixels keep the region as copied.
        for (int y = 0; y < 230; ++y)
            for (int x = 0; x < 250; ++x)
                if (!want.count({x, y})) {
                    ASSERT_TRUE(std::equal(src.pixel(x, y), src.pixel(x, y) + 3, out.pixel(x, y))) << c.what;
                }
    }
}

TEST(NoisePreview, RandomBlocksStartWhereTheDrawsAfterSeedZeroDivide)
{
    constexpr int kW = 60, kH = 40;
    // The runtime's generator worked by hand from the seed 0: one draw per position, from the top.
    std::set<std::pair<int, int>> starts;
    uint32_t state = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            state = state * 214013u + 2531011u;
            if (int((state >> 16) & 0x7FFF) % 10 == 0)
                starts.insert({x, y});
        }
    ASSERT_GT(starts.size(), size_t(kW * kH / 20));
    ASSERT_LT(starts.size(), size_t(kW * kH / 5));

    const preview::Buffer src = pane(kW + 5, kH + 5);
    preview::Buffer single = src;
    an::Random(src, single, 1, 2, 3, 1, 10, kW, kH);
    EXPECT_EQ(painted(single), starts);

    // Blocks of 2 cover each start and its right, lower and diagonal neighbours, also past the region.
    std::set<std::pair<int, int>> covered;
    for (const auto& [x, y] : starts)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                covered.insert({x + i, y + j});
    preview::Buffer blocks = src;
    an::Random(src, blocks, 1, 2, 3, 2, 10, kW, kH);
    EXPECT_EQ(painted(blocks), covered);
    // Seeded at every run: the same settings give the same pattern.
    preview::Buffer again = src;
    an::Random(src, again, 1, 2, 3, 2, 10, kW, kH);
    EXPECT_EQ(again, blocks);
}
