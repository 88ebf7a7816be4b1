#include "core/CrtRand.h"

#include <gtest/gtest.h>

#include <climits>

// Every draw against every divisor a dialog can give (and far beyond), plus the largest ones.
TEST(DrawModulo, GivesTheRemainderOfEveryDrawForEveryDivisor)
{
    for (const int divisor : {1, 2, 3, 7, 10, 100, 101, 255, 256, 1000, 4095, 32767, 32768, 32769, 65536,
                              131071, 131072, 131073, 1 << 20, INT_MAX}) {
        const core::DrawModulo modulo(divisor);
        for (int draw = 0; draw <= core::CrtRand::Max; ++draw)
            ASSERT_EQ(modulo(draw), draw % divisor) << "draw " << draw << ", divisor " << divisor;
    }
    for (int divisor = 1; divisor <= 2000; ++divisor) {
        const core::DrawModulo modulo(divisor);
        for (int draw = 0; draw <= core::CrtRand::Max; draw += 7)
            ASSERT_EQ(modulo(draw), draw % divisor) << "draw " << draw << ", divisor " << divisor;
    }
}
