// filter_bench knows the sprays, sand paintings, displacement glass, light sources and
// whole-picture noise (the registry test runs each row against its direct call).
#include "FilterRegistry.h"

#include <gtest/gtest.h>

TEST(FilterRegistry, TheSprayGlassLightAndFullNoiseFiltersAreThere)
{
    for (const char* name :
         {"CutGlass", "BlockGlass", "CutGlassHorizontal", "CutGlassVertical", "NoiseFullColor", "NoiseFullGray",
          "AddLightSphere", "AddLightCrossLaser", "SprayUniform", "SandPaint", "SprayHorizontal", "SprayVertical",
          "SprayRisingRight", "SprayRisingLeft", "SprayAtAngle", "SandPaintMonoWhite", "SandPaintMonoBlack",
          "SprayOutline", "SprayWhite", "SprayMoveLeftToRight", "SprayMoveRightToLeft", "SprayMoveTopToBottom",
          "SprayMoveBottomToTop", "SprayMoveFromCenter", "SprayMoveFromPoint"})
        EXPECT_NE(filter_bench::registry().find(name), nullptr) << name;
}
