// filter_bench rows of the mirrors, turns, resizing, rolls, half flips and tilings:
// all registered, and OUT taking the new size where the method changes it.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fb = filter_bench;

TEST(FilterRegistryResizingRows, OutHasTheSizeTheMethodGives)
{
    // 7 × 5, distinct pixels.
    fb::Picture in;
    in.width = 7;
    in.height = 5;
    in.rows.assign(24 * 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = in.rows.data() + size_t(y) * 24 + size_t(x) * 3;
            p[0] = uint8_t(10 * x + y);
            p[1] = uint8_t(100 + x);
            p[2] = uint8_t(200 - y);
        }
    struct Case {
        const char* name;
        const char* args;
        int width, height;
    };
    const Case cases[] = {
        {"FlipVertical", "", 7, 5},
        {"FlipHorizontal", "", 7, 5},
        {"FlipBoth", "", 7, 5},
        {"Rotate180", "", 7, 5},
        {"Rotate90CW", "", 5, 7},
        {"Rotate90CCW", "", 5, 7},
        {"ResizeBilinear", "11,4", 11, 4},
        {"ResizeNearest", "3,9", 3, 9},
        {"ShrinkAreaAverage", "3,2,16777215", 3, 2},
        {"RollHorizontal", "0,0", 2, 5},   // radius trunc(7 / 2π) = 1
        {"RollVertical", "0,0", 7, 5},     // 5 high: too low to roll, unchanged
        {"FlipHalfHorizontal", "", 7, 5},
        {"FlipHalfVertical", "", 7, 5},
        {"FlipHalfBoth", "", 7, 5},
        {"ReducedTilesWoven", "2", 7, 5},
        {"ReducedTilesTranslucent", "2", 7, 5},
        {"ReducedTilesKaleidoscope", "2", 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fb::Row* row = fb::registry().find(c.name);
        ASSERT_NE(row, nullptr);
        fb::Picture out;
        fb::runRow(row->kind, row->bind(fb::splitArgs(c.args)), in, out);
        EXPECT_EQ(out.width, c.width);
        EXPECT_EQ(out.height, c.height);
        EXPECT_EQ(out.rows.size(), size_t((c.width * 3 + 3) / 4 * 4) * size_t(c.height));
    }

    // A turn through the tool: the old bottom-left pixel at the new top left.
    fb::Picture turned;
    fb::runRow(fb::RowKind::Picture, fb::registry().find("Rotate90CW")->bind({}), in, turned);
    const size_t topRow = size_t(6) * 16;   // 5 pixels of 3 bytes: stride 16
    EXPECT_EQ(turned.rows[topRow + 0], in.rows[0]);
    EXPECT_EQ(turned.rows[topRow + 1], in.rows[1]);
    EXPECT_EQ(turned.rows[topRow + 2], in.rows[2]);
}
