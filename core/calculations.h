// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three calculations of Q = m·L, from the texts the pupil typed to the texts the
// calculator windows show (Q in kJ, m in kg, L in kJ/kg). Each returns all its results
// or throws ArithmeticFault and returns nothing. Entry texts that are not well-formed
// numbers are not errors: they read as the value ReadNumber gives them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace physics {

// Q = selectedHeat · m, written in 17 characters with 6 decimals.
std::string ComputeHeatQuantity(std::string_view massText, std::int32_t selectedHeat);

// m = Q / selectedHeat, written in 17 characters with 6 decimals.
std::string ComputeMass(std::string_view heatText, std::int32_t selectedHeat);

struct FusionHeatResult {
    std::string heatOfFusion;   // L = Q / m, 9 characters with 2 decimals
    std::string substanceName;  // the nearest substance, or empty when none is near

    bool operator==(const FusionHeatResult &) const = default;
};

FusionHeatResult ComputeFusionHeat(std::string_view heatText, std::string_view massText);

// The position of the substance whose heat of fusion lies nearest to L rounded to a
// whole number (halves to even), the lower position on a tie; none unless it lies
// nearer than 10000. Raises the invalid-operation fault for an infinite L or one
// beyond the 64-bit range.
std::optional<int> IdentifySubstance(double heatOfFusion);

}  // namespace physics
