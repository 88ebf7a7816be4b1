// filter_bench rows of the rank filter, the glass effects and the pyramid effect: every row
// is also run against its direct call by the registry test.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

namespace fb = filter_bench;

TEST(FilterRegistry, RankGlassAndPyramidFiltersAreThere)
{
    for (const char* name : {"RankFilter", "GlassEffect1", "GlassEffect2", "GlassEffect3", "PyramidEffect"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
    // The byte sort is a helper of these filters, not a filter of its own.
    EXPECT_EQ(fb::registry().find("SortBytes"), nullptr);
}
