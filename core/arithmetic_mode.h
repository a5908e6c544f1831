// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace physics {

// The mode every calculation runs in: the x87 unit computes with a 64-bit significand
// and rounds to nearest with ties to even, and SSE code rounds to nearest too. All
// exceptions stay masked: faults are found by explicit checks (see working_number.h),
// so a fault never arrives as a signal.

// Set once at program start, before any calculation.
void SetArithmeticMode();

// After a fault: clears the pending exception flags, empties the x87 register stack
// and sets the mode again, so the next calculation starts from a clean unit.
void ResetArithmeticState();

// True when the mode is as SetArithmeticMode leaves it and no invalid-operation,
// division-by-zero or overflow flag is pending.
bool ArithmeticStateIsClean();

}  // namespace physics
