#include "core/CrtRand.h"
#include "core/Numeric.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

TEST(ImageBuffers, StrideTable)
{
    struct Case { int w; size_t stride; };
    for (Case c : {Case{1, 4}, Case{4, 12}, Case{5, 16}, Case{2, 8}, Case{3, 12}})
        EXPECT_EQ(core::stride24(c.w), c.stride) << c.w;
}
