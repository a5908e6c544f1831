// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/number_text.h"
#include "fault_capture.h"

using namespace physics;

namespace {

TEST(WriteWhole, WritesDigitsAndMinus) {
    EXPECT_EQ(WriteWhole(332), "332");
    EXPECT_EQ(WriteWhole(0), "0");
    EXPECT_EQ(WriteWhole(-5), "-5");
    // The smallest 32-bit value has no positive counterpart in its type: 2147483648 is one past
    // the maximum, so dropping the sign by negating in 32 bits would overflow.
    EXPECT_EQ(WriteWhole(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct RoundCase {
    WorkingNumber value;
    std::int64_t whole;
};

TEST(RoundToWhole, HalvesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-0.5L, 0},
        {2.4999999999999999999L, 2},
        {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
        {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
    };
    for (const RoundCase &c : cases) EXPECT_EQ(RoundToWhole(c.value), c.whole) << c.value;
}

TEST(RoundToWhole, FailsOutsideTheSixtyFourBitRange) {
    const WorkingNumber inf = std::numeric_limits<WorkingNumber>::infinity();
    // 2^63 - 0.5 fits the 64-bit significand exactly and lies halfway between 2^63 - 1, which is
    // odd, and 2^63, which is even. The tie goes up to 2^63, one past the largest result, so the
    // range must hold after rounding, not just before it.
    const WorkingNumber outside[] = {0x1p63L,      0x1p63L - 0.5L,
                                     -0x1p63L - 2, inf,
                                     -inf,         std::numeric_limits<WorkingNumber>::quiet_NaN()};
    for (WorkingNumber value : outside) {
        EXPECT_EQ(FaultOf([&] { RoundToWhole(value); }), ArithmeticFault::Kind::InvalidOperation)
            << value;
    }
}

}  // namespace
