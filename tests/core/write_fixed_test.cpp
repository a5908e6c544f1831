// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"

using namespace physics;

namespace {

constexpr WorkingNumber kInf = std::numeric_limits<WorkingNumber>::infinity();

struct WriteCase {
    WorkingNumber value;
    std::string written;  // WriteFixed
    std::string shown;    // then FitToField to the same width
};

void ExpectWrites(const WriteCase &c, int width, int decimals) {
    const std::string written = WriteFixed(c.value, width, decimals);
    EXPECT_EQ(written, c.written) << "value " << c.value;
    EXPECT_EQ(FitToField(written, width), c.shown) << "value " << c.value;
}

// Values pass through a stored double first, as in the calculations.
WorkingNumber Stored(double v) { return v; }

// The heat-quantity and mass fields: 17 characters, 6 decimals.
TEST(WriteFixed, QuantityField) {
    const WriteCase cases[] = {
        {Stored(0), "         0.000000", "         0.000000"},
        {Stored(-0.0), "        -0.000000", "        -0.000000"},
        {Stored(-0.0000001), "        -0.000000", "        -0.000000"},
        // Stored just below 0.0000005, but 0.00000050000000000 at 17 places.
        {Stored(0.0000005), "         0.000001", "         0.000001"},
        {Stored(123.456), "       123.456000", "       123.456000"},
        {Stored(1234567.891), "   1234567.891000", "   1234567.891000"},
        {Stored(9.9999999), "        10.000000", "        10.000000"},
        {Stored(1e12), "1000000000000.000000", "1000000000000.000"},
        // Beyond 17 digits only the integer part is shown, whole.
        {Stored(123456789012345678.0), "123456789012345680.000000", "123456789012345680"},
        {Stored(1e36), "1000000000000000042000000000000000000.000000",
         "1000000000000000042000000000000000000"},
        // The fixed form ends just below 2^120.
        {Stored(0x1.fffffffffffffp+119), "1329227995784915725000000000000000000.000000",
         "1329227995784915725000000000000000000"},
        {0x1p120L, " 1.32922800E+0036", " 1.32922800E+0036"},
        {Stored(1.5e36), " 1.50000000E+0036", " 1.50000000E+0036"},
        {Stored(-1.5e40), "-1.50000000E+0040", "-1.50000000E+0040"},
        {Stored(9.9999999996e40), " 1.00000000E+0041", " 1.00000000E+0041"},
        {std::numeric_limits<WorkingNumber>::max(), " 1.18973150E+4932", " 1.18973150E+4932"},
        {kInf, "             +Inf", "             +Inf"},
        {-kInf, "             -Inf", "             -Inf"},
    };
    for (const WriteCase &c : cases) ExpectWrites(c, 17, 6);
}

// The heat-of-fusion field: 9 characters, 2 decimals. The value is taken to 17 places
// (ties to even), and then cut to the decimals half away from zero.
TEST(WriteFixed, FusionHeatField) {
    const WriteCase cases[] = {
        {Stored(2.675), "     2.67", "     2.67"},  // stored below 2.675
        {Stored(0.125), "     0.13", "     0.13"},
        {Stored(0.005), "     0.01", "     0.01"},
        {Stored(1.005), "     1.00", "     1.00"},
        {Stored(0.015), "     0.02", "     0.02"},  // stored below, 0.01500000000000000 at 17
        {Stored(333.333), "   333.33", "   333.33"},
        {Stored(-340), "  -340.00", "  -340.00"},
        {Stored(1234567.891), "1234567.89", "1234567.8"},
        {Stored(99999999.999999), "100000000.00", "100000000"},
        // The exponent form has 10 characters here and is shown whole.
        {Stored(1.5e40), " 1.5E+0040", " 1.5E+0040"},
        {Stored(1.06e37), " 1.1E+0037", " 1.1E+0037"},
        {std::numeric_limits<WorkingNumber>::quiet_NaN(), "      Nan", "      Nan"},
    };
    for (const WriteCase &c : cases) ExpectWrites(c, 9, 2);
}

struct FormatCase {
    WorkingNumber value;
    int width;
    int decimals;
    std::string written;
};

// Other widths and decimals: no padding, no point, more places than the digit string
// holds (zeros after 17 places), clamping, and the longest exponent mantissa.
TEST(WriteFixed, AnyWidthAndDecimals) {
    const FormatCase cases[] = {
        {2.5L, 0, 0, "3"},
        {3.5L, -4, 0, "4"},
        {Stored(0.1), 0, 20, "0.10000000000000001000"},
        // 2^-18 · 10^17 ends in exactly .5: the 17th place goes to the even digit.
        {0x1p-18L, 0, 17, "0.00000381469726562"},
        {0x3p-18L, 0, 17, "0.00001144409179688"},
        {Stored(1.0 / 3), 0, 20, "0.33333333333333331000"},
        {1234567890123456789.0L, 0, 2, "1234567890123456790.00"},
        {1e-4950L, 0, 3, "0.000"},
        {-std::numeric_limits<WorkingNumber>::max(), 30, 6, "    -1.18973149535723177E+4932"},
        {1.5e40L, -5, 0, " 1.5E+0040"},
        {1, 1000, 0, std::string(254, ' ') + "1"},
        {1, 0, 1000, "1." + std::string(216, '0')},
        {1, 0, -3, "1"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(WriteFixed(c.value, c.width, c.decimals), c.written)
            << c.value << " width " << c.width << " decimals " << c.decimals;
    }
}

}  // namespace
