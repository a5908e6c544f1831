// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"
#include "core/powers_of_ten.h"

namespace physics {

namespace {

// From this power of ten on the scaling saturates: 10^5120 lies beyond the working
// format and 10^-5120 below its smallest subnormal.
constexpr std::int64_t kSaturatingPower = 5120;

}  // namespace

WorkingNumber ScaleByPowerOfTen(WorkingNumber v, std::int64_t k) {
    if (k == 0 || v == 0) return v;
    if (k >= kSaturatingPower) return CopySign(kWorkingInfinity, v);
    if (k <= -kSaturatingPower) return CopySign(WorkingNumber{0}, v);

    const auto n = static_cast<unsigned>(k > 0 ? k : -k);
    const WorkingNumber small = kSmallPowersOfTen[n % 32];
    const unsigned middle = (n / 32) % 16;
    const unsigned large = n / 512;
    if (k > 0) {
        v = Multiply(v, small);
        if (middle != 0) v = Multiply(v, kMiddlePowersOfTen[middle - 1]);
        if (large != 0) v = Multiply(v, kLargePowersOfTen[large - 1]);
    } else {
        v = Divide(v, small);
        if (middle != 0) v = Divide(v, kMiddlePowersOfTen[middle - 1]);
        if (large != 0) v = Divide(v, kLargePowersOfTen[large - 1]);
    }
    return v;
}

}  // namespace physics
