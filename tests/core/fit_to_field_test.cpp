// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

using namespace physics;

namespace {

struct FitCase {
    std::string text;
    int capacity;
    std::string shown;
};

// Only fraction digits are cut, from the end, and the point once no fraction digit is
// left, as far as the field needs. Integer digits and the exponent form are never cut,
// so the field may be overfull but never shows a number of the wrong size.
TEST(FitToField, CutsOnlyFractionDigits) {
    const FitCase cases[] = {
        {"       680.000000", 17, "       680.000000"},
        {"1000000000000.000000", 17, "1000000000000.000"},
        {"1234567.89", 9, "1234567.8"},
        {"-1234567.89", 9, "-1234567."},
        {"12345678.90", 9, "12345678."},
        {"100000000.00", 9, "100000000"},
        {"123456789012345680.000000", 17, "123456789012345680"},
        {"-12345678901.25", 9, "-12345678901"},
        {"12345678901", 9, "12345678901"},
        {" 1.5E+0040", 9, " 1.5E+0040"},
        {"+Inf", 2, "+Inf"},
        {"Nan", 0, "Nan"},
        {"1.5", -1, "1"},
        {"", 0, ""},
    };
    for (const FitCase &c : cases) {
        EXPECT_EQ(FitToField(c.text, c.capacity), c.shown) << c.text << " into " << c.capacity;
    }
}

}  // namespace
