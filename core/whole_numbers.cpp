// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>

#include "core/number_text.h"

namespace physics {

std::string WriteWhole(std::int32_t n) {
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

std::int64_t RoundToWhole(WorkingNumber value) {
    // -2^63 and 2^63 are exact in the working format; the rounded value must lie in
    // [-2^63, 2^63). A NaN fails both comparisons.
    constexpr WorkingNumber kLimit = 0x1p63L;
    const WorkingNumber rounded = NearestWhole(value);
    if (!(rounded >= -kLimit && rounded < kLimit)) {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    return WholeToInt64(rounded);
}

}  // namespace physics
