// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/arithmetic_mode.h"

using namespace physics;

// The program sets the arithmetic mode before anything else; so do the tests.
int main(int argc, char **argv) {
    SetArithmeticMode();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
