// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fault_capture.h"

using namespace physics;

namespace {

using Kind = ArithmeticFault::Kind;

struct QuantityCase {
    std::string entry;
    std::int32_t selectedHeat;
    std::string shown;
};

TEST(ComputeHeatQuantity, MultipliesMassByTheChosenHeat) {
    const QuantityCase cases[] = {
        {"2", 340, "       680.000000"},       {"1.5", 270, "       405.000000"},
        {"5", 0, "         0.000000"},  // no substance chosen yet
        {"-5", 0, "        -0.000000"},        {"", 390, "         0.000000"},
        {"2kg", 340, "       680.000000"},  // malformed: reads as 2
        {"1e300", 390, " 3.90000000E+0302"},   {"1e5120", 340, "             +Inf"},
        {"-1e5120", 340, "             -Inf"},
    };
    for (const QuantityCase &c : cases) {
        EXPECT_EQ(ComputeHeatQuantity(c.entry, c.selectedHeat), c.shown)
            << c.entry << " x " << c.selectedHeat;
    }
}

TEST(ComputeMass, DividesHeatByTheChosenHeat) {
    const QuantityCase cases[] = {
        {"1950", 270, "         7.222222"},  {"680", 340, "         2.000000"},
        {"-1", 3, "        -0.333333"},      {"1e-320", 390, "         0.000000"},
        {"1e5120", 0, "             +Inf"},  // an infinity divided by zero, no fault
        {"-1e5120", 0, "             -Inf"},
    };
    for (const QuantityCase &c : cases) {
        EXPECT_EQ(ComputeMass(c.entry, c.selectedHeat), c.shown)
            << c.entry << " / " << c.selectedHeat;
    }
}

struct QuantityFault {
    std::string entry;
    std::int32_t selectedHeat;
    Kind fault;
};

TEST(ComputeHeatQuantity, Faults) {
    const QuantityFault cases[] = {
        {"1e400", 340, Kind::Overflow},         // entry beyond the double range
        {"1e5000", 340, Kind::Overflow},        // beyond the working range while read
        {"1e307", 390, Kind::Overflow},         // product beyond the double range
        {"1e5120", 0, Kind::InvalidOperation},  // 0 x infinity
    };
    for (const QuantityFault &c : cases) {
        EXPECT_EQ(FaultOf([&] { ComputeHeatQuantity(c.entry, c.selectedHeat); }), c.fault)
            << c.entry << " x " << c.selectedHeat;
    }
}

TEST(ComputeMass, Faults) {
    const QuantityFault cases[] = {
        {"5", 0, Kind::DivisionByZero},   {"-5", 0, Kind::DivisionByZero},
        {"0", 0, Kind::InvalidOperation}, {"", 0, Kind::InvalidOperation},
        {"1e400", 340, Kind::Overflow},
    };
    for (const QuantityFault &c : cases) {
        EXPECT_EQ(FaultOf([&] { ComputeMass(c.entry, c.selectedHeat); }), c.fault)
            << c.entry << " / " << c.selectedHeat;
    }
}

struct FusionCase {
    std::string heat;
    std::string mass;
    std::string shown;
    std::string name;
};

TEST(ComputeFusionHeat, DividesAndNamesTheNearestSubstance) {
    const FusionCase cases[] = {
        {"680", "2", "   340.00", "Лід"},
        {"1", "8", "     0.13", "Ртуть"},     // 0.125 rounds to 0 as a whole, up in the text
        {"125", "2", "    62.50", "Олово"},   // 62.5 rounds to 62: 59 is nearer than 67
        {"126", "2", "    63.00", "Золото"},  // 4 from 59 and 67: the lower position wins
        {"-680", "2", "  -340.00", "Ртуть"},
        {"20778", "2", " 10389.00", "Алюміній"},  // 9999 from 390
        {"20780", "2", " 10390.00", ""},          // 10000 away: no substance
        {"-19974", "2", " -9987.00", "Ртуть"},    // 9999 from 12
        {"-19976", "2", " -9988.00", ""},
        // 2^32 + 340: only the whole 64-bit value is compared, so this is no ice.
        {"4294967636", "1", "4294967636", ""},
    };
    for (const FusionCase &c : cases) {
        const FusionHeatResult result = ComputeFusionHeat(c.heat, c.mass);
        EXPECT_EQ(result.heatOfFusion, c.shown) << c.heat << " / " << c.mass;
        EXPECT_EQ(result.substanceName, c.name) << c.heat << " / " << c.mass;
    }
}

TEST(ComputeFusionHeat, Faults) {
    const struct {
        std::string heat;
        std::string mass;
        Kind fault;
    } cases[] = {
        {"1", "0", Kind::DivisionByZero},
        {"1", "", Kind::DivisionByZero},
        {"0", "0", Kind::InvalidOperation},
        {"", "", Kind::InvalidOperation},
        {"1e5120", "1e5120", Kind::InvalidOperation},  // infinity / infinity
        // An infinite L, or one beyond the 64-bit range, cannot be identified.
        {"1e5120", "2", Kind::InvalidOperation},
        {"1e5120", "0", Kind::InvalidOperation},
        {"1e19", "1", Kind::InvalidOperation},
        {"1e308", "1e-10", Kind::Overflow},
        {"1e400", "1", Kind::Overflow},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FaultOf([&] { ComputeFusionHeat(c.heat, c.mass); }), c.fault)
            << c.heat << " / " << c.mass;
    }
}

// Values whose low 32 bits, or whose wrapped difference, would look near a substance.
TEST(IdentifySubstance, ComparesTheWholeSixtyFourBitValue) {
    EXPECT_EQ(IdentifySubstance(4294967296.0 + 340), std::nullopt);
    EXPECT_EQ(IdentifySubstance(0x1p62), std::nullopt);
    EXPECT_EQ(IdentifySubstance(-0x1p63), std::nullopt);
    EXPECT_EQ(IdentifySubstance(339.5), std::optional<int>(3));  // 340, half to even
    EXPECT_EQ(IdentifySubstance(-0.0), std::optional<int>(10));
}

}  // namespace
