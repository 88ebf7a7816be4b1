// filter_bench knows the edge family's preview routines (the registry test runs each row
// against its direct call); a preview row runs on the picture taken upright.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

namespace fb = filter_bench;

TEST(FilterRegistry, TheEdgePreviewRoutinesAreThere)
{
    for (const char* name :
         {"ConvolvePreview", "ConvolveInvertedPreview", "ConvolvePassesPreview", "MetalCurvePreview", "ScatterPreview",
          "SketchPreview"}) {
        const fb::Row* row = fb::registry().find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->kind, fb::RowKind::Preview) << name;
    }
}

TEST(FilterRegistry, TheOutlineEffectRunsOnThePicture)
{
    const fb::Row* row = fb::registry().find("DrawOutline");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, fb::RowKind::Picture);
}

TEST(FilterRegistry, TheInkAndSketchOperationsRunAsTheirCommandsRunThem)
{
    struct Case {
        const char* name;
        fb::RowKind kind;
    };
    for (const Case& c : {Case{"BuildEdgeKernelAndConvolve", fb::RowKind::Picture},
                          Case{"SmoothInkLines", fb::RowKind::Overlay},
                          Case{"RunInkSketchChain", fb::RowKind::SelfCommitting}}) {
        const fb::Row* row = fb::registry().find(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->kind, c.kind) << c.name;
    }
}

TEST(FilterRegistry, TheUpKernelRowLightsTheLowerEdgeOfALightRowOnScreen)
{
    // 3 × 4 picture, black but for the top row on screen (the last buffer row), white. The
    // top-down "up" kernel marks the row below a light shape: screen row 1, the middle
    // pixel of buffer row 2. Everything else is black inside or white on the border.
    fb::Picture in;
    in.width = 3;
    in.height = 4;
    in.rows.assign(12 * 4, 0);
    for (int i = 0; i < 9; ++i)
        in.rows[size_t(3 * 12 + i)] = 255;
    const fb::Row* row = fb::registry().find("ConvolvePreview");
    ASSERT_NE(row, nullptr);
    fb::Picture out;
    fb::runRow(row->kind, row->bind(fb::splitArgs("0,1,0,0,0,0,0,-1,0,3,1")), in, out);
    ASSERT_EQ(out.rows.size(), in.rows.size());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool border = x == 0 || x == 2 || y == 0 || y == 3;
            const int expected = border || y == 2 ? 255 : 0;
            EXPECT_EQ(out.rows[size_t(y * 12 + x * 3)], expected) << x << ", " << y;
        }
}
