// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arithmetic_fault.h"

namespace physics {

// Returns string literals, so the pointer stays valid even after the exception is destroyed.
const char *ArithmeticFault::what() const noexcept {
    switch (kind_) {
        case Kind::InvalidOperation:
            return "Invalid floating point operation";
        case Kind::DivisionByZero:
            return "Floating point division by zero";
        case Kind::Overflow:
            return "Floating point overflow";
    }
    // Reached only if kind_ matches no case above; without it control would run off the function's
    // end.
    return "Invalid floating point operation";
}

void RaiseArithmeticFault(ArithmeticFault::Kind kind) { throw ArithmeticFault(kind); }

}  // namespace physics
