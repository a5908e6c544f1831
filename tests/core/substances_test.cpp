#include "core/substances.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(Substances, SixteenDistinctRowsInListOrder) {
    EXPECT_EQ(substances.front().name, "Алюміній");
    EXPECT_EQ(substances.front().fusionHeat, 390);
    EXPECT_EQ(substances[10].name, "Ртуть");
    EXPECT_EQ(substances[10].fusionHeat, 12);
    EXPECT_EQ(substances.back().name, "Чавун");

    std::set<std::string_view> names;
    std::set<int> heats;
    for (const tdani &row : substances) {
        names.insert(row.name);
        heats.insert(row.fusionHeat);
    }
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(heats.size(), 16u);
    EXPECT_EQ(*heats.begin(), 12);
    EXPECT_EQ(*heats.rbegin(), 390);
}

}  // namespace
