// The halftone, one-ink and two-colour print rows of filter_bench: all registered, and the
// ordered ones taking the matrix as its 16 elements followed by its side 4.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

namespace fb = filter_bench;

TEST(FilterRegistryPrintRows, EveryPrintMethodIsRegistered)
{
    for (const char* name : {"PrintOrderedMono", "PrintOrderedColor", "PrintDiffusionMono", "PrintDiffusionColor",
                             "PrintThreeLevelMono", "PrintThreeLevelColor", "MonoPrintOrdered", "MonoPrintDiffusion",
                             "MonoPrintThreeLevel", "DuotonePrintOrdered", "DuotonePrintDiffusion",
                             "DuotonePrintThreeLevel"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
}

TEST(FilterRegistryPrintRows, TheMatrixIsItsElementsThenItsSide)
{
    const fb::Row* row = fb::registry().find("PrintOrderedMono");
    ASSERT_NE(row, nullptr);
    EXPECT_NO_THROW(row->bind(fb::splitArgs("0,128,32,160,192,64,224,96,48,176,16,144,240,112,208,80,4")));
    EXPECT_NO_THROW(row->bind(fb::splitArgs("100,1")));
    EXPECT_THROW(row->bind(fb::splitArgs("0,128,32,160,4")), fb::ArgumentError);   // 4 elements for a side of 4
    const fb::Row* duotone = fb::registry().find("DuotonePrintOrdered");
    ASSERT_NE(duotone, nullptr);
    EXPECT_THROW(duotone->bind(fb::splitArgs("100,1,0")), fb::ArgumentError);   // one colour missing
}
