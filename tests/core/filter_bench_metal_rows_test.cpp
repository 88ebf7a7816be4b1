// filter_bench knows the metal tone curve filters (the registry test runs each row
// against its direct call).
#include "FilterRegistry.h"

#include <gtest/gtest.h>

TEST(FilterRegistry, TheMetalToneCurveFiltersAreThere)
{
    for (const char* name : {"MetalGray", "MetalColor", "Illustration"})
        EXPECT_NE(filter_bench::registry().find(name), nullptr) << name;
}
