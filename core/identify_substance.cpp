// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "core/calculations.h"
#include "core/number_text.h"
#include "core/substances.h"

namespace physics {

namespace {

// A substance is named only when it lies nearer than this.
constexpr std::uint64_t kFarthestMatch = 10000;

// |a - b| without overflow: the true distance of two 64-bit values fits in 64
// unsigned bits, and unsigned subtraction gives it exactly.
std::uint64_t Distance(std::int64_t a, std::int64_t b) {
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    return a >= b ? ua - ub : ub - ua;
}

}  // namespace

std::optional<int> IdentifySubstance(double heatOfFusion) {
    const std::int64_t rounded = RoundToWhole(Widen(heatOfFusion));
    std::uint64_t best = kFarthestMatch;
    std::optional<int> position;
    for (int i = 0; i < static_cast<int>(substances.size()); ++i) {
        const std::uint64_t distance = Distance(rounded, substances[i].fusionHeat);
        if (distance < best) {
            best = distance;
            position = i;
        }
    }
    return position;
}

}  // namespace physics
