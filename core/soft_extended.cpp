// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/soft_extended.h"

#include <cmath>
#include <ostream>

namespace physics {

// Turns the integer-held value into a long double for stream output, taking NaNs and infinities
// first because their exponent field is no scale.
long double SoftExtended::ToLongDouble() const {
    if (IsNan())
        return Negative() ? -std::numeric_limits<long double>::quiet_NaN()
                          : std::numeric_limits<long double>::quiet_NaN();
    if (IsInfinite()) return Negative() ? -HUGE_VALL : HUGE_VALL;
    // For example, 1 is held as 2^63 with quantum -63.
    const long double magnitude = std::ldexp(static_cast<long double>(significand_), Quantum());
    return Negative() ? -magnitude : magnitude;
}

std::ostream &operator<<(std::ostream &out, SoftExtended value) {
    return out << value.ToLongDouble();
}

}  // namespace physics
