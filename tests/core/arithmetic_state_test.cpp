// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <string>

#include "core/arithmetic_mode.h"
#include "core/calculations.h"
#include "fault_capture.h"

using namespace physics;

namespace {

using Kind = ArithmeticFault::Kind;

// Each fault, then the reset the program's guard performs: the unit is clean again and
// the same calculations give the same texts as before.
TEST(ArithmeticState, AFaultLeavesNothingBehindAfterTheReset) {
    const struct {
        const char *name;
        std::function<void()> calculation;
        Kind fault;
    } faults[] = {
        {"overflow on store", [] { ComputeHeatQuantity("1e307", 390); }, Kind::Overflow},
        {"overflow while read", [] { ComputeMass("1e5000", 340); }, Kind::Overflow},
        {"division by zero", [] { ComputeMass("5", 0); }, Kind::DivisionByZero},
        {"0 / 0", [] { ComputeFusionHeat("0", "0"); }, Kind::InvalidOperation},
        {"infinite L", [] { ComputeFusionHeat("1e5120", "3"); }, Kind::InvalidOperation},
    };
    // Both reference texts are taken before the first fault; each pass of the loop compares
    // against them, so a fault whose effects outlive the reset shows up as a changed text.
    const std::string quantityBefore = ComputeHeatQuantity("0.1", 3);
    const FusionHeatResult fusionBefore = ComputeFusionHeat("2", "3");
    for (const auto &f : faults) {
        try {
            f.calculation();
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << f.name << " did not fault";
        } catch (const ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), f.fault) << f.name;
        }
        // Runs after the try block whether or not the row faulted, so each row starts from a reset
        // unit.
        ResetArithmeticState();
        EXPECT_TRUE(ArithmeticStateIsClean()) << f.name;
        EXPECT_EQ(ComputeHeatQuantity("0.1", 3), quantityBefore) << f.name;
        EXPECT_EQ(ComputeFusionHeat("2", "3").heatOfFusion, fusionBefore.heatOfFusion) << f.name;
    }
}

TEST(ArithmeticState, CalculationsWithoutFaultLeaveTheUnitClean) {
    // Clears whatever earlier tests in the same process left, so the final check judges only these
    // four calls.
    ResetArithmeticState();
    ComputeHeatQuantity("1e5120", 340);
    // An infinity divided by zero stays an infinity and does not count as a division by zero,
    // unlike 5 / 0 above.
    ComputeMass("-1e5120", 0);
    ComputeMass("1e-320", 390);
    ComputeFusionHeat("7", "3e-5");
    EXPECT_TRUE(ArithmeticStateIsClean());
}

#ifdef FE_OVERFLOW
TEST(ArithmeticState, SeesAndResetsADisturbedUnit) {
    std::fesetround(FE_TOWARDZERO);
    EXPECT_FALSE(ArithmeticStateIsClean());
    // Without this reset the check after feraiseexcept would fail to prove anything about the
    // flag, since the changed rounding alone already makes the unit unclean.
    ResetArithmeticState();
    EXPECT_TRUE(ArithmeticStateIsClean());

    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_FALSE(ArithmeticStateIsClean());
    ResetArithmeticState();
    EXPECT_TRUE(ArithmeticStateIsClean());
}
#else
// WebAssembly: no fault flags, and a request for another rounding changes nothing.
TEST(ArithmeticState, AUnitWithoutFlagsCannotBeDisturbed) {
    std::fesetround(FE_TOWARDZERO);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_TRUE(ArithmeticStateIsClean());
}
#endif

}  // namespace
