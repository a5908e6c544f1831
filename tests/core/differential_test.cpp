// SPDX-License-Identifier: GPL-3.0-or-later
// The software number against the x87 unit: the same operands through both must give
// the same bits and the same fault. Operands are drawn at random with the edge classes
// weighted in. PLAVLENNIA_DIFFERENTIAL_PAIRS sets how many per operation (a million by
// default; tests/core/differential-long.sh runs a hundred million).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/working_number.h"
#include "fault_capture.h"

using namespace physics;

static_assert(std::numeric_limits<long double>::digits == 64,
              "the differential test needs the x87 extended format as long double");

namespace {

using Kind = ArithmeticFault::Kind;

long double FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    long double x = 0;
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&x) + 8, &signAndExponent, 2);
    return x;
}

SoftExtended ToSoft(long double x) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<unsigned char *>(&x) + 8, 2);
    return SoftExtended::FromBits(signAndExponent, significand);
}

bool SameBits(long double hardware, SoftExtended soft) {
    const SoftExtended h = ToSoft(hardware);
    return h.Significand() == soft.Significand() && h.SignAndExponent() == soft.SignAndExponent();
}

std::string Hex(SoftExtended s) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", s.SignAndExponent(),
                  static_cast<unsigned long long>(s.Significand()));
    return text;
}

std::string Hex(long double x) { return Hex(ToSoft(x)); }

std::uint64_t PairCount() {
    const char *text = std::getenv("PLAVLENNIA_DIFFERENTIAL_PAIRS");
    return text ? std::strtoull(text, nullptr, 10) : 1'000'000;
}

// Operands of every kind the core can meet, and the ones where rounding is hardest.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    unsigned Below(unsigned n) { return static_cast<unsigned>(random_() % n); }

    long double Any() {
        const std::uint16_t sign = Below(2) ? format::kExtendedSignBit : 0;
        const std::uint64_t top = format::kExtendedLeadingBit;
        switch (Below(16)) {
            case 0:
                return FromBits(sign, 0);  // zero
            case 1:
                return FromBits(sign | format::kExtendedSpecialExponent, top);  // infinity
            case 2:                                                             // subnormal
                return FromBits(sign, Bits() >> (1 + Below(63)));
            case 3:  // the smallest normal values
                return FromBits(sign | static_cast<std::uint16_t>(1 + Below(3)), top | Bits());
            case 4:  // the largest finite values
                return FromBits(sign | static_cast<std::uint16_t>(0x7FFE - Below(3)),
                                Below(2) ? ~std::uint64_t{0} : top | Bits());
            case 5:  // near the binary64 range's ends, where a store overflows or underflows
                return FromBits(sign | static_cast<std::uint16_t>(
                                           (Below(2) ? format::kExtendedBias + format::kDoubleBias
                                                     : format::kExtendedBias - 1074) +
                                           Below(5) - 2),
                                Below(2) ? ~std::uint64_t{0} << Below(12) : top | Bits());
            case 6:  // a store's tie: exactly half a binary64 unit below the last kept bit
                return FromBits(
                    sign | static_cast<std::uint16_t>(format::kExtendedBias - 200 + Below(400)),
                    ((top | Bits()) & ~std::uint64_t{0x7FF}) | 0x400);
            case 7:  // few significant bits: products and sums land on ties
            case 8:
                return FromBits(
                    sign | static_cast<std::uint16_t>(format::kExtendedBias - 70 + Below(140)),
                    top | (Bits() & ~(~std::uint64_t{0} >> Below(8))));
            case 9:  // a stored number
                return Widen(std::bit_cast<double>(Bits()));
            case 10:  // a small whole number or a half
                return static_cast<long double>(static_cast<int>(Below(4000)) - 2000) /
                       (Below(2) ? 1 : 2);
            case 11:  // a NaN now and then
                return Below(8) == 0 ? FromBits(sign | format::kExtendedSpecialExponent,
                                                top | top >> 1 | Bits() >> 2)
                                     : FromBits(sign | format::kExtendedBias, top | Bits());
            default:  // anywhere, mostly near 1
                return FromBits(sign | static_cast<std::uint16_t>(
                                           Below(4) == 0 ? 1 + Below(0x7FFE)
                                                         : format::kExtendedBias - 80 + Below(160)),
                                top | Bits());
        }
    }

    // A second operand that is often close to the first: cancellation, an addend of
    // half a unit in the last place, or a value whose product with it is a tie.
    long double Partner(long double a) {
        const SoftExtended s = ToSoft(a);
        const std::uint16_t signAndExponent = s.SignAndExponent();
        switch (Below(6)) {
            case 0: {  // the same but for the lowest bits, either sign
                std::uint64_t significand = s.Significand() ^ (Bits() >> (1 + Below(63)));
                if (s.BiasedExponent() == 0) significand &= ~std::uint64_t{0} >> 1;
                return FromBits(signAndExponent ^ (Below(2) ? format::kExtendedSignBit : 0),
                                significand);
            }
            case 1:  // half a unit in the last place, or just above it
                if (s.BiasedExponent() <= 64 ||
                    s.BiasedExponent() == format::kExtendedSpecialExponent)
                    return Any();
                return FromBits(static_cast<std::uint16_t>(signAndExponent - 64) ^
                                    (Below(2) ? format::kExtendedSignBit : 0),
                                format::kExtendedLeadingBit + Below(3));
            case 2:
                return 1.5L * (Below(2) ? 1 : -1);
            default:
                return Any();
        }
    }

  private:
    std::mt19937_64 random_;
};

template <typename Step>
std::optional<Kind> Attempt(Step step) {
    return FaultOf(step);
}

// One binary operation, raw (masked results) and checked (faults), on both numbers.
template <typename Hardware, typename Soft, typename CheckedHardware, typename CheckedSoft>
void ExpectSameBinary(const char *name, std::uint64_t seed, Hardware hardware, Soft soft,
                      CheckedHardware checkedHardware, CheckedSoft checkedSoft) {
    Operands operands(seed);
    int reported = 0;
    const std::uint64_t pairs = PairCount();
    for (std::uint64_t i = 0; i < pairs && reported < 10; ++i) {
        const long double a = operands.Any();
        const long double b = operands.Below(2) ? operands.Partner(a) : operands.Any();
        const long double expected = hardware(a, b);
        const SoftExtended got = soft(ToSoft(a), ToSoft(b));
        const auto hardwareFault = Attempt([&] { checkedHardware(a, b); });
        const auto softFault = Attempt([&] { checkedSoft(ToSoft(a), ToSoft(b)); });
        if (!SameBits(expected, got) || hardwareFault != softFault) {
            ADD_FAILURE() << name << " " << Hex(a) << ", " << Hex(b) << ": x87 " << Hex(expected)
                          << " fault " << (hardwareFault ? static_cast<int>(*hardwareFault) : -1)
                          << ", software " << Hex(got) << " fault "
                          << (softFault ? static_cast<int>(*softFault) : -1);
            ++reported;
        }
    }
}

TEST(Differential, Add) {
    ExpectSameBinary(
        "add", 1, [](long double a, long double b) { return a + b; },
        [](SoftExtended a, SoftExtended b) { return a + b; },
        [](long double a, long double b) { return checked_steps::Add(a, b); },
        [](SoftExtended a, SoftExtended b) { return checked_steps::Add(a, b); });
}

TEST(Differential, Multiply) {
    ExpectSameBinary(
        "multiply", 2, [](long double a, long double b) { return a * b; },
        [](SoftExtended a, SoftExtended b) { return a * b; },
        [](long double a, long double b) { return checked_steps::Multiply(a, b); },
        [](SoftExtended a, SoftExtended b) { return checked_steps::Multiply(a, b); });
}

TEST(Differential, Divide) {
    ExpectSameBinary(
        "divide", 3, [](long double a, long double b) { return a / b; },
        [](SoftExtended a, SoftExtended b) { return a / b; },
        [](long double a, long double b) { return checked_steps::Divide(a, b); },
        [](SoftExtended a, SoftExtended b) { return checked_steps::Divide(a, b); });
}

// Comparisons, and the sign and magnitude questions the core asks.
TEST(Differential, CompareAndClassify) {
    Operands operands(4);
    int reported = 0;
    for (std::uint64_t i = 0; i < PairCount() && reported < 10; ++i) {
        const long double a = operands.Any();
        const long double b = operands.Below(2) ? operands.Partner(a) : operands.Any();
        const SoftExtended sa = ToSoft(a), sb = ToSoft(b);
        const bool same = (a < b) == (sa < sb) && (a <= b) == (sa <= sb) &&
                          (a == b) == (sa == sb) && (a > b) == (sa > sb) &&
                          (a >= b) == (sa >= sb) && (a != b) == (sa != sb) &&
                          IsNan(a) == IsNan(sa) && IsInfinite(a) == IsInfinite(sa) &&
                          IsFinite(a) == IsFinite(sa) && SignBit(a) == SignBit(sa) &&
                          SameBits(Magnitude(a), Magnitude(sa)) && SameBits(-a, -sa) &&
                          SameBits(CopySign(a, b), CopySign(sa, sb));
        if (!same) {
            ADD_FAILURE() << Hex(a) << " against " << Hex(b);
            ++reported;
        }
    }
}

// The store to binary64 with its overflow fault, and the exact widening back.
TEST(Differential, StoreAndWiden) {
    Operands operands(5);
    int reported = 0;
    for (std::uint64_t i = 0; i < PairCount() && reported < 10; ++i) {
        const long double a = operands.Any();
        const SoftExtended sa = ToSoft(a);
        std::optional<double> hardware, soft;
        const auto hardwareFault = Attempt([&] { hardware = checked_steps::StoreNumber(a); });
        const auto softFault = Attempt([&] { soft = checked_steps::StoreNumber(sa); });
        const bool sameStore = std::bit_cast<std::uint64_t>(static_cast<double>(a)) ==
                                   std::bit_cast<std::uint64_t>(sa.ToDouble()) &&
                               hardwareFault == softFault &&
                               (!hardware || std::bit_cast<std::uint64_t>(*hardware) ==
                                                 std::bit_cast<std::uint64_t>(*soft));
        const double stored = std::bit_cast<double>(operands.Bits());
        const bool sameWiden = SameBits(static_cast<long double>(stored), SoftExtended(stored));
        if (!sameStore || !sameWiden) {
            ADD_FAILURE() << "store " << Hex(a) << " or widen " << stored;
            ++reported;
        }
    }
}

// Rounding to a whole number (halves to even) and the conversion of whole values to
// 64-bit integers, as RoundToWhole does them; and integers into the format.
TEST(Differential, WholeNumbers) {
    Operands operands(6);
    int reported = 0;
    for (std::uint64_t i = 0; i < PairCount() && reported < 10; ++i) {
        long double a = operands.Any();
        if (operands.Below(2))
            a = TimesPowerOfTwo(a, -static_cast<int>(ToSoft(a).BiasedExponent()) +
                                       format::kExtendedBias +
                                       static_cast<int>(operands.Below(70)));
        const SoftExtended sa = ToSoft(a);
        const long double whole = NearestWhole(a);
        bool same = SameBits(whole, NearestWhole(sa));
        if (whole >= -0x1p63L && whole < 0x1p63L) {
            same = same && WholeToInt64(whole) == WholeToInt64(NearestWhole(sa));
        }
        const std::uint64_t bits = operands.Bits() >> operands.Below(64);
        same = same && SameBits(static_cast<long double>(bits), SoftExtended(bits));
        const auto signedBits = static_cast<std::int64_t>(operands.Bits());
        same = same && SameBits(static_cast<long double>(signedBits), SoftExtended(signedBits));
        if (!same) {
            ADD_FAILURE() << Hex(a) << " or " << bits << " or " << signedBits;
            ++reported;
        }
    }
}

}  // namespace
