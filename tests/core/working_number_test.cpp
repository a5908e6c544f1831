// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/working_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "fault_capture.h"

using namespace physics;

namespace {

using Kind = ArithmeticFault::Kind;
constexpr WorkingNumber kInf = std::numeric_limits<WorkingNumber>::infinity();
constexpr WorkingNumber kMax = std::numeric_limits<WorkingNumber>::max();
// Negated, not converted from -0.0L: where long double is 128 bits wide (the browser
// build), clang 19 crashes folding the magnitude of that constant while inlining.
constexpr WorkingNumber kNegativeZero = -WorkingNumber{0};

TEST(ArithmeticFault, CarriesTheMessageOfItsKind) {
    EXPECT_STREQ(ArithmeticFault(Kind::InvalidOperation).what(),
                 "Invalid floating point operation");
    EXPECT_STREQ(ArithmeticFault(Kind::DivisionByZero).what(), "Floating point division by zero");
    EXPECT_STREQ(ArithmeticFault(Kind::Overflow).what(), "Floating point overflow");
}

struct StepCase {
    const char *name;
    // Multiply, Divide and Add share this signature, so one loop can run them all.
    WorkingNumber (*step)(WorkingNumber, WorkingNumber);
    WorkingNumber a, b;
    std::optional<Kind> fault;
    WorkingNumber result;  // when there is no fault
};

TEST(WorkingNumber, StepsFaultExactlyOnInvalidZeroDivisorAndOverflow) {
    const StepCase cases[] = {
        {"0 x inf", Multiply, 0, kInf, Kind::InvalidOperation, 0},
        {"inf x -0", Multiply, kInf, kNegativeZero, Kind::InvalidOperation, 0},
        {"max x 2", Multiply, kMax, 2, Kind::Overflow, 0},
        {"inf x 2", Multiply, kInf, 2, std::nullopt, kInf},
        {"-0 x 5", Multiply, kNegativeZero, 5, std::nullopt, kNegativeZero},
        {"0 / 0", Divide, 0, 0, Kind::InvalidOperation, 0},
        {"inf / -inf", Divide, kInf, -kInf, Kind::InvalidOperation, 0},
        {"1 / 0", Divide, 1, 0, Kind::DivisionByZero, 0},
        {"-1 / 0", Divide, -1, 0, Kind::DivisionByZero, 0},
        {"max / 0.5", Divide, kMax, 0.5L, Kind::Overflow, 0},
        {"inf / 0", Divide, kInf, 0, std::nullopt, kInf},
        {"-inf / 0", Divide, -kInf, 0, std::nullopt, -kInf},
        {"1 / inf", Divide, 1, kInf, std::nullopt, 0},
        {"inf + -inf", Add, kInf, -kInf, Kind::InvalidOperation, 0},
        {"max + max", Add, kMax, kMax, Kind::Overflow, 0},
        {"inf + 1", Add, kInf, 1, std::nullopt, kInf},
    };
    for (const StepCase &c : cases) {
        WorkingNumber result = 0;
        EXPECT_EQ(FaultOf([&] { result = c.step(c.a, c.b); }), c.fault) << c.name;
        if (!c.fault) {
            EXPECT_EQ(result, c.result) << c.name;
            EXPECT_EQ(SignBit(result), SignBit(c.result)) << c.name;
        }
    }
}

TEST(StoreNumber, OverflowsOnlyForFiniteValuesBeyondTheDoubleRange) {
    // 1e309 is finite in the working format but beyond the largest double, about 1.8e308, so it is
    // the narrowing that faults.
    EXPECT_EQ(FaultOf([] { StoreNumber(1e309L); }), Kind::Overflow);
    EXPECT_EQ(FaultOf([] { StoreNumber(-1e309L); }), Kind::Overflow);
    // Just above the largest double, but rounding down to it.
    EXPECT_EQ(StoreNumber(static_cast<WorkingNumber>(DBL_MAX) * (1 + 0x1p-55L)), DBL_MAX);
    EXPECT_EQ(StoreNumber(kInf), std::numeric_limits<double>::infinity());
    EXPECT_EQ(StoreNumber(1e-310L), 1e-310);  // subnormal
    // Far below half the smallest subnormal double, about 4.9e-324, so it rounds to zero, and this
    // underflow raises no fault.
    EXPECT_EQ(StoreNumber(1e-400L), 0.0);
}

// A quotient is rounded to the working format and then again to binary64; the result
// can differ from a single rounding. Here it does: the core must not take the shortcut.
TEST(StoreNumber, RoundsTwiceAfterAWorkingStep) {
    const double heat = 1027;
    const double mass = 72.455;
    // The exact quotient lies just above the midpoint of two neighbouring doubles. Rounding to 64
    // bits first lands on that midpoint, and the tie then goes to the even last digit, 6; the
    // single rounding below goes up to 7.
    EXPECT_EQ(StoreNumber(Divide(Widen(heat), Widen(mass))), 0x1.c593fd3e7c316p+3);
    EXPECT_EQ(heat / mass, 0x1.c593fd3e7c317p+3);
}

}  // namespace
