// filter_bench knows the light diffusion, the blinds, the button and the frame (the registry
// test runs each row against its direct call).
#include "FilterRegistry.h"

#include <gtest/gtest.h>

TEST(FilterRegistry, TheLightDiffusionBlindsButtonAndFrameFiltersAreThere)
{
    for (const char* name :
         {"DiffuseLightCloud", "DiffuseLightLine", "DiffuseLightCross", "DiffuseLightSnow", "BlindVertical",
          "BlindHorizontal", "BlindLeftDiagonal", "BlindRightDiagonal", "BlindCross", "BlindDiagonalCross",
          "ButtonEffect", "FrameBorder"})
        EXPECT_NE(filter_bench::registry().find(name), nullptr) << name;
}
