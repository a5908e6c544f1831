// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"

// Runs an action and tells which fault, if any, it raised. After a fault the state is
// reset, as the program's guard does, so that no test leaks into the next.
template <typename Action>
std::optional<physics::ArithmeticFault::Kind> FaultOf(Action &&action) {
    try {
        action();
    } catch (const physics::ArithmeticFault &fault) {
        physics::ResetArithmeticState();
        return fault.kind();
    }
    return std::nullopt;
}
