// filter_bench knows the spray dialog's preview routines (the registry test runs each row
// against its direct call); a preview row runs on the picture taken upright.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fb = filter_bench;

TEST(FilterRegistry, TheSprayDialogPreviewsAreThere)
{
    for (const char* name :
         {"PreviewBlockGlass", "PreviewSandPaint", "PreviewSprayHorizontal", "PreviewSprayVertical",
          "PreviewSprayRisingRight", "PreviewSprayRisingLeft", "PreviewSprayAtAngle", "PreviewLinesHorizontal",
          "PreviewLinesVertical", "PreviewRandomRunsHorizontal", "PreviewRandomRunsVertical",
          "PreviewSandPaintMonoWhite", "PreviewSandPaintMonoBlack", "PreviewSprayOutline", "PreviewSprayWhite",
          "PreviewCutGlass", "PreviewOilPaint", "PreviewCutGlassHorizontal", "PreviewCutGlassVertical",
          "PreviewNoiseFullColor", "PreviewNoiseFullGray", "PreviewEdgeByShade", "PreviewEdgeInColor",
          "PreviewPearl", "PreviewHaze", "PreviewDull", "PreviewSoftGlow", "PreviewEdgeInImageColor"}) {
        const fb::Row* row = fb::registry().find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->kind, fb::RowKind::Preview) << name;
    }
}

TEST(FilterRegistry, TheSprayPreviewRowsTakeColoursAsColourReferences)
{
    // 2 × 2 upright picture: dark in the top row, bright below. The white-base sand paints
    // the drawing colour (red 0xC0, green 0x60, blue 0x30) on a pixel whose neighbour is
    // brighter, and white elsewhere.
    fb::Picture in;
    in.width = 2;
    in.height = 2;
    in.rows.assign(16, 0);
    for (int i = 0; i < 6; ++i)
        in.rows[size_t(i)] = 200;   // buffer row 0, the bottom row on screen
    const fb::Row* row = fb::registry().find("PreviewSandPaintMonoWhite");
    ASSERT_NE(row, nullptr);
    fb::Picture out;
    fb::runRow(row->kind, row->bind(fb::splitArgs("3," + std::to_string(0x3060C0))), in, out);
    ASSERT_EQ(out.rows.size(), in.rows.size());
    bool coloured = false;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const uint8_t* p = out.rows.data() + size_t(y) * 8 + size_t(x) * 3;
            const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            const bool colour = p[0] == 0x30 && p[1] == 0x60 && p[2] == 0xC0;
            EXPECT_TRUE(white || colour) << x << ", " << y;
            EXPECT_FALSE(colour && y == 0) << "a bright pixel has no brighter neighbour";
            coloured = coloured || colour;
        }
    EXPECT_TRUE(coloured);
}
