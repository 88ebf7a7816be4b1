// filter_bench rows of the convolutions, noise, median, shake, maximum and minimum: every
// row is also run against its direct call by the registry test.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace fb = filter_bench;

TEST(FilterRegistry, NeighbourhoodFiltersAreThere)
{
    for (const char* name : {"Convolve", "ConvolveInverted", "ConvolveOver", "UnsharpMask", "AddNoiseGrid",
                             "AddNoiseRandom", "RemoveNoise", "Shake", "MaxFilter", "MinFilter"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
    EXPECT_EQ(fb::registry().find("ConvolveOver")->kind, fb::RowKind::Overlay);
}

TEST(FilterRegistry, KernelElementsMustMatchTheirSize)
{
    const fb::Row* row = fb::registry().find("Convolve");
    ASSERT_NE(row, nullptr);
    EXPECT_NO_THROW(row->bind(fb::splitArgs("7,1,1")));                       // 1 × 1, divisor 1
    EXPECT_NO_THROW(row->bind(fb::splitArgs("1,1,1,1,1,1,1,1,1,3,9")));       // 3 × 3
    EXPECT_THROW(row->bind(fb::splitArgs("1,1,1,1,3,9")), fb::ArgumentError);  // 4 elements for 3 × 3
    EXPECT_THROW(row->bind(fb::splitArgs("3,9")), fb::ArgumentError);
    EXPECT_THROW(fb::registry().find("UnsharpMask")->bind(fb::splitArgs("1,1,1")), fb::ArgumentError);
}
