// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace physics {

// One substance: its Ukrainian name (UTF-8) and its specific heat of fusion in whole
// kilojoules per kilogram.
struct tdani {
    std::string_view name;
    std::int32_t fusionHeat;
};

// The sixteen substances the program knows, in Ukrainian alphabetical order. A row's
// position is its identity: the substance lists show the rows in this order, and the
// identification of a substance reports a position.
inline constexpr std::array<tdani, 16> substances{{
    {"Алюміній", 390},
    {"Залізо", 270},
    {"Золото", 67},
    {"Лід", 340},
    {"Мідь", 176},
    {"Нафталін", 150},
    {"Нікель", 294},
    {"Олово", 59},
    {"Парафін", 146},
    {"Платина", 110},
    {"Ртуть", 12},
    {"Свинець", 25},
    {"Срібло", 87},
    {"Сталь", 84},
    {"Цинк", 113},
    {"Чавун", 96},
}};

}  // namespace physics
