// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/bit_cast.h"
#include "core/number_text.h"
#include "fault_capture.h"

using namespace physics;

namespace {

using Kind = ArithmeticFault::Kind;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct StoredCase {
    std::string text;
    double expected;
};

void ExpectStored(const StoredCase &c) {
    const double stored = StoreNumber(ReadNumber(c.text));
    // Compared bit for bit, so that 0 and -0 differ.
    EXPECT_EQ(BitCast<std::uint64_t>(stored), BitCast<std::uint64_t>(c.expected))
        << "\"" << c.text << "\" gave " << stored << ", expected " << c.expected;
}

TEST(ReadNumber, WellFormedTexts) {
    const StoredCase cases[] = {
        {"", 0.0},       {"   ", 0.0},     {"-", 0.0},         {"+", 0.0},       {".", 0.0},
        {"-.", -0.0},    {"-0", -0.0},     {"e5", 0.0},        {"-e5", -0.0},    {".5", 0.5},
        {"5.", 5.0},     {" 7", 7.0},      {"007", 7.0},       {"+.5E+2", 50.0}, {"2.5e1", 25.0},
        {"1E-3", 0.001}, {"1e5", 1e5},     {"-680", -680.0},   {"1e-400", 0.0},  {"1e-5120", 0.0},
        {"0e9999", 0.0}, {"1e5120", kInf}, {"-1e5120", -kInf},
    };
    for (const StoredCase &c : cases) ExpectStored(c);
}

// The decimal comma stands for the point, once per number.
TEST(ReadNumber, DecimalCommaActsAsThePoint) {
    const StoredCase cases[] = {
        {"1,5", 1.5},    {"-0,5e1", -5.0},  {",5", 0.5},      {"5,", 5.0},     {",", 0.0},
        {"-,", -0.0},    {" 0,125", 0.125}, {"2,5E-1", 0.25}, {"1,2,3", 12.0}, {"1.2,3", 12.0},
        {"1,2.3", 12.0}, {"-1,5x", 15.0},   {"1,5e", 15.0},
    };
    for (const StoredCase &c : cases) ExpectStored(c);
}

// A text that breaks the form reads as its digits up to the offending byte, as one
// whole number without sign, point or exponent.
TEST(ReadNumber, MalformedTextsReadAsTheirDigitsSoFar) {
    const StoredCase cases[] = {
        {"\t7", 0.0},      {"12 ", 12.0},    {"1;5", 1.0},  {"1.2.3", 12.0},
        {"--7", 0.0},      {"- 5", 0.0},     {"0x10", 0.0}, {"12.5x", 125.0},
        {"-12.5x", 125.0}, {"1.5e", 15.0},   {"1e", 1.0},   {"1e+", 1.0},
        {"1e5x", 1.0},     {"-1.5e-", 15.0}, {"М5", 0.0},  // a Cyrillic letter first
        {"5\u00A0", 5.0},                                  // a no-break space after
    };
    for (const StoredCase &c : cases) ExpectStored(c);
}

// Each digit step and each scaling step is rounded to the working format, so long
// mantissas and scaled values can differ from the correctly rounded value in the
// last place. The expected values come from exact rational arithmetic that rounds
// at the same steps.
TEST(ReadNumber, RoundsAtEveryStep) {
    ExpectStored({"69391869081403762285127170", 0x1.cb326615984b2p+85});
    ExpectStored({"317e222", 0x1.b67b91de5d249p+745});
}

// Values the stored format cannot hold; they exercise the middle and large power
// tables and subnormal results.
TEST(ReadNumber, ReadsBeyondTheStoredRange) {
    const struct {
        std::string text;
        WorkingNumber expected;
    } cases[] = {
        {"1e4932", 0xD72CB2A95C7EF6CDp16320L},
        {"1" + std::string(4932, '0'), 0xD72CB2A95C7EF6CDp16320L},
        {"9.87654321e1234", 0xBD22A6C5EAAEBDD5p4039L},
        {"1e-4000", 0x9C3D73864F3805C0p-13351L},
        {"0.000123456789e-1500", 0x8B80BF11B8E03A4Ep-5059L},
        {"123e-4950", 0x151p-16445L},
    };
    for (const auto &c : cases) EXPECT_EQ(ReadNumber(c.text), c.expected) << c.text.substr(0, 20);
}

TEST(ReadNumber, OverflowsWhenDigitsOrScalingExceedTheWorkingFormat) {
    const std::string tooManyDigits = "1" + std::string(4933, '0');
    for (const std::string &text : {std::string("1e5000"), std::string("2e4932"), tooManyDigits,
                                    tooManyDigits + "x", "." + std::string(5000, '9')}) {
        EXPECT_EQ(FaultOf([&] { ReadNumber(text); }), Kind::Overflow) << text.substr(0, 20);
    }
}

TEST(ReadNumber, ValueBeyondDoubleRangeOverflowsOnlyWhenStored) {
    WorkingNumber read = 0;
    ASSERT_EQ(FaultOf([&] { read = ReadNumber("1e400"); }), std::nullopt);
    EXPECT_EQ(FaultOf([&] { StoreNumber(read); }), Kind::Overflow);
}

// Megabyte-long texts: counts of digits and exponents of any length are taken exactly.
TEST(ReadNumber, ReadsHugeTextsExactly) {
    const std::string million(1'000'000, '0');
    EXPECT_EQ(ReadNumber("1e" + million + "5"), 1e5L);
    EXPECT_EQ(ReadNumber("1e" + std::string(1'000'000, '9')),
              std::numeric_limits<WorkingNumber>::infinity());
    EXPECT_EQ(ReadNumber("1e-" + std::string(1'000'000, '9')), 0.0L);
    EXPECT_EQ(ReadNumber("0." + million + "5e1000010"), 5e9L);
    EXPECT_EQ(ReadNumber(million + "7"), 7.0L);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, ' ') + "3"), 3.0L);
}

TEST(ScaleByPowerOfTen, SaturatesFromFiveThousandOneHundredAndTwenty) {
    constexpr WorkingNumber inf = std::numeric_limits<WorkingNumber>::infinity();
    const struct {
        WorkingNumber v;
        std::int64_t k;
        WorkingNumber expected;
    } cases[] = {
        {3, 0, 3},     {0, 999999, 0},    {1, 5120, inf},   {1, INT64_MAX, inf}, {1, -5119, 0},
        {1, -5120, 0}, {1, INT64_MIN, 0}, {1.5L, 4, 15000}, {1.5L, -1, 0.15L},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ScaleByPowerOfTen(c.v, c.k), c.expected) << c.v << " k=" << c.k;
    }
    EXPECT_EQ(FaultOf([] { ScaleByPowerOfTen(1, 5119); }), Kind::Overflow);
}

}  // namespace
