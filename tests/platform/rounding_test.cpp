/*
 * Checks that Round sends exact halves to the even neighbour and other values to the nearest
 * integer, that Trunc cuts toward zero, and that Round64 holds 5e9.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}, {1.0 / 3.0 * 3.0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Rounding, TruncDropsTheFractionTowardZero)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Round64(5e9 + 0.5), 5000000000LL);
}
