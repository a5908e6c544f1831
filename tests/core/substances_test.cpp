// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/substances.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace physics;

namespace {

struct Row {
    std::string_view name;
    int fusionHeat;
};

// The whole table, row by row: a changed name, heat or order in any row fails here.
constexpr Row kExpected[] = {
    {"Алюміній", 390}, {"Залізо", 270},   {"Золото", 67},  {"Лід", 340},
    {"Мідь", 176},     {"Нафталін", 150}, {"Нікель", 294}, {"Олово", 59},
    {"Парафін", 146},  {"Платина", 110},  {"Ртуть", 12},   {"Свинець", 25},
    {"Срібло", 87},    {"Сталь", 84},     {"Цинк", 113},   {"Чавун", 96},
};

TEST(Substances, TheSixteenRowsInListOrder) {
    ASSERT_EQ(substances.size(), std::size(kExpected));
    for (std::size_t i = 0; i < substances.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(substances[i].name, kExpected[i].name);
        EXPECT_EQ(substances[i].fusionHeat, kExpected[i].fusionHeat);
    }
}

}  // namespace
