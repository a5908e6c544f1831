// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculations.h"

#include "core/number_text.h"
#include "core/substances.h"

namespace physics {

namespace {

// Each calculation reads its entries, rounds them to binary64, works in the wider format and
// rounds the result to binary64 again before writing it as text. Nothing is kept between calls.
// Faults from reading, arithmetic or storing pass straight to the caller.
constexpr int kQuantityWidth = 17;
constexpr int kQuantityDecimals = 6;
constexpr int kFusionHeatWidth = 9;
constexpr int kFusionHeatDecimals = 2;

double ReadEntry(std::string_view text) { return StoreNumber(ReadNumber(text)); }

// Ten places remain before the point, a minus sign included; a longer number loses decimals, so
// 12345678901.5 comes out as 12345678901.50000.
std::string WriteQuantity(double value) {
    return FitToField(WriteFixed(Widen(value), kQuantityWidth, kQuantityDecimals), kQuantityWidth);
}

}  // namespace

std::string ComputeHeatQuantity(std::string_view massText, std::int32_t selectedHeat) {
    const double mass = ReadEntry(massText);
    // Every 32-bit integer is exact in binary64, so the selected heat adds no rounding.
    const double heat =
        StoreNumber(Multiply(Widen(static_cast<double>(selectedHeat)), Widen(mass)));
    return WriteQuantity(heat);
}

std::string ComputeMass(std::string_view heatText, std::int32_t selectedHeat) {
    const double heat = ReadEntry(heatText);
    const double fusionHeat = selectedHeat;
    const double mass = StoreNumber(Divide(Widen(heat), Widen(fusionHeat)));
    return WriteQuantity(mass);
}

FusionHeatResult ComputeFusionHeat(std::string_view heatText, std::string_view massText) {
    const double heat = ReadEntry(heatText);
    const double mass = ReadEntry(massText);
    // An empty mass entry reads as 0, so a finite heat faults here.
    const double fusionHeat = StoreNumber(Divide(Widen(heat), Widen(mass)));
    // Identified before any text is made, so a fault here leaves both results unmade.
    const std::optional<int> position = IdentifySubstance(fusionHeat);
    FusionHeatResult result;
    result.heatOfFusion = FitToField(
        WriteFixed(Widen(fusionHeat), kFusionHeatWidth, kFusionHeatDecimals), kFusionHeatWidth);
    if (position) result.substanceName = std::string(substances[*position].name);
    return result;
}

}  // namespace physics
