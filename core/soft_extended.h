// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 80-bit extended format done with integers: a sign, a 15-bit biased exponent and a
// 64-bit significand with an explicit leading bit, laid out in memory as the x87 unit
// stores it (significand first, then sign and exponent). Every operation rounds once to
// nearest with ties to even, subnormal results included, and gives the result the x87
// unit gives with all exceptions masked, bit for bit: an invalid operation gives the
// unit's default NaN (negative, quiet), a NaN operand comes back quiet.
//
// It needs nothing but exact 64 × 64 → 128-bit integer arithmetic, so the working number
// is the same on every processor. The checked steps with their faults are in
// working_number.h and are shared with the hardware type.

#include <bit>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/bit_cast.h"

namespace physics {

// The fields of the two formats the core meets: the 80-bit working format and the
// binary64 format numbers are stored in.
namespace format {
inline constexpr int kExtendedBias = 16383;
inline constexpr int kExtendedSpecialExponent = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;
inline constexpr std::uint64_t kExtendedLeadingBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kExtendedQuietBit = std::uint64_t{1} << 62;
// The default NaN of the x87 unit's answer to an invalid operation, without its sign.
inline constexpr std::uint64_t kExtendedDefaultNan = kExtendedLeadingBit | kExtendedQuietBit;
inline constexpr int kDoubleBias = 1023;
inline constexpr int kDoubleFractionBits = 52;
inline constexpr int kDoubleSpecialExponent = 0x7FF;
inline constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
}  // namespace format

class SoftExtended {
  public:
    constexpr SoftExtended() = default;

    // Integers and stored numbers convert exactly; a long double is rounded to the
    // format (exact where long double is the x87 format or binary128).
    constexpr SoftExtended(int n) : SoftExtended(static_cast<long long>(n)) {}
    constexpr SoftExtended(unsigned n) : SoftExtended(static_cast<unsigned long long>(n)) {}
    constexpr SoftExtended(long n) : SoftExtended(static_cast<long long>(n)) {}
    constexpr SoftExtended(unsigned long n) : SoftExtended(static_cast<unsigned long long>(n)) {}
    constexpr SoftExtended(long long n);
    constexpr SoftExtended(unsigned long long n);
    constexpr SoftExtended(double stored);
    constexpr SoftExtended(long double value);

    static constexpr SoftExtended FromBits(std::uint16_t signAndExponent,
                                           std::uint64_t significand) {
        SoftExtended x;
        x.significand_ = significand;
        x.signAndExponent_ = signAndExponent;
        return x;
    }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr int BiasedExponent() const {
        return signAndExponent_ & format::kExtendedSpecialExponent;
    }
    constexpr bool Negative() const { return signAndExponent_ >> 15; }

    constexpr bool IsNan() const {
        return BiasedExponent() == format::kExtendedSpecialExponent && significand_ << 1 != 0;
    }
    constexpr bool IsInfinite() const {
        return BiasedExponent() == format::kExtendedSpecialExponent && significand_ << 1 == 0;
    }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }

    static constexpr SoftExtended Infinity(bool negative) {
        return FromBits(Sign(negative) | format::kExtendedSpecialExponent,
                        format::kExtendedLeadingBit);
    }
    static constexpr SoftExtended Zero(bool negative) { return FromBits(Sign(negative), 0); }
    // The x87 unit's answer to an invalid operation.
    static constexpr SoftExtended DefaultNan() {
        return FromBits(format::kExtendedSignBit | format::kExtendedSpecialExponent,
                        format::kExtendedDefaultNan);
    }

    // Rounded to binary64 (nearest, ties to even); beyond its range an infinity.
    constexpr double ToDouble() const;
    // Rounded to the long double format of this compiler, for printing.
    long double ToLongDouble() const;
    // The nearest whole value, halves to even, in this format (as rint does).
    constexpr SoftExtended NearestWhole() const;
    // A whole value in [-2^63, 2^63) as a 64-bit integer.
    constexpr std::int64_t WholeToInt64() const;
    // value · 2^n, rounded.
    constexpr SoftExtended TimesPowerOfTwo(int n) const;

    constexpr SoftExtended operator-() const {
        return FromBits(signAndExponent_ ^ format::kExtendedSignBit, significand_);
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

  private:
    using Wide = unsigned __int128;

    static constexpr std::uint16_t Sign(bool negative) {
        return negative ? format::kExtendedSignBit : 0;
    }

    // A finite value as m · 2^q; subnormals keep q at its least value.
    static constexpr int kLeastQuantum = 1 - format::kExtendedBias - 63;
    // Biased exponent less quantum: the significand's last bit lies 63 below its first.
    static constexpr int kQuantumBias = format::kExtendedBias + 63;
    // The binary64 format's least quantum, that of its subnormals.
    static constexpr int kLeastDoubleQuantum =
        1 - format::kDoubleBias - format::kDoubleFractionBits;
    constexpr int Quantum() const {
        return BiasedExponent() == 0 ? kLeastQuantum : BiasedExponent() - kQuantumBias;
    }

    // m · 2^q (with `sticky` for non-zero bits below m's last one; then m must have
    // more than 66 bits) rounded to `precision` bits, never below 2^leastQuantum.
    struct Rounded {
        std::uint64_t kept;
        int quantum;
    };
    static constexpr Rounded RoundBits(Wide m, int q, bool sticky, int precision, int leastQuantum);
    // m · 2^q with the sign, rounded to this format.
    static constexpr SoftExtended Pack(bool negative, Wide m, int q, bool sticky = false);
    static constexpr SoftExtended QuietNan(SoftExtended a) {
        return FromBits(a.signAndExponent_, a.significand_ | format::kExtendedQuietBit);
    }
    static constexpr SoftExtended PropagateNan(SoftExtended a, SoftExtended b);

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

std::ostream &operator<<(std::ostream &out, SoftExtended value);

}  // namespace physics

template <>
class std::numeric_limits<physics::SoftExtended> {
    using SoftExtended = physics::SoftExtended;

  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int digits = 64;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent = -16381;
    static constexpr SoftExtended infinity() { return SoftExtended::Infinity(false); }
    static constexpr SoftExtended quiet_NaN() {
        return SoftExtended::FromBits(physics::format::kExtendedSpecialExponent,
                                      physics::format::kExtendedDefaultNan);
    }
    static constexpr SoftExtended max() {
        return SoftExtended::FromBits(physics::format::kExtendedSpecialExponent - 1,
                                      ~std::uint64_t{0});
    }
    static constexpr SoftExtended lowest() { return -max(); }
    static constexpr SoftExtended min() {
        return SoftExtended::FromBits(1, physics::format::kExtendedLeadingBit);
    }
    static constexpr SoftExtended denorm_min() { return SoftExtended::FromBits(0, 1); }
};

namespace physics {

// ---------------------------------------------------------------------------------------
// Definitions. Everything is inline and constexpr: the power tables are built from it
// at compile time, and a calculation's few dozen steps stay cheap.

constexpr SoftExtended::Rounded SoftExtended::RoundBits(Wide m, int q, bool sticky, int precision,
                                                        int leastQuantum) {
    const int width = 128 - (static_cast<std::uint64_t>(m >> 64) != 0
                                 ? std::countl_zero(static_cast<std::uint64_t>(m >> 64))
                                 : 64 + std::countl_zero(static_cast<std::uint64_t>(m)));
    int quantum = q + width - precision;
    if (quantum < leastQuantum) quantum = leastQuantum;
    const long long shift = static_cast<long long>(quantum) - q;
    if (shift <= 0) return {static_cast<std::uint64_t>(m << -shift), quantum};

    std::uint64_t kept = 0;
    bool half = false;
    bool rest = sticky;
    if (shift > 128) {
        rest = rest || m != 0;
    } else {
        const Wide halfBit = Wide{1} << (shift - 1);
        const Wide lost = shift == 128 ? m : m & ((Wide{1} << shift) - 1);
        kept = shift == 128 ? 0 : static_cast<std::uint64_t>(m >> shift);
        half = (lost & halfBit) != 0;
        rest = rest || (lost & (halfBit - 1)) != 0;
    }
    if (half && (rest || (kept & 1))) {
        ++kept;
        if (precision < 64 && kept >> precision != 0) {
            kept >>= 1;
            ++quantum;
        } else if (kept == 0) {  // carried out of 64 bits
            kept = format::kExtendedLeadingBit;
            ++quantum;
        }
    }
    return {kept, quantum};
}

constexpr SoftExtended SoftExtended::Pack(bool negative, Wide m, int q, bool sticky) {
    if (m == 0) return Zero(negative);
    const Rounded r = RoundBits(m, q, sticky, 64, kLeastQuantum);
    if (r.kept >> 63 == 0) return FromBits(Sign(negative), r.kept);  // subnormal or zero
    const int biased = r.quantum + kQuantumBias;
    if (biased >= format::kExtendedSpecialExponent) return Infinity(negative);
    return FromBits(Sign(negative) | static_cast<std::uint16_t>(biased), r.kept);
}

constexpr SoftExtended SoftExtended::PropagateNan(SoftExtended a, SoftExtended b) {
    // Of two NaNs the unit keeps the quiet one, and of two alike the one with the
    // larger significand.
    if (a.IsNan() && b.IsNan()) {
        const bool aQuiet = a.significand_ >> 62 & 1;
        const bool bQuiet = b.significand_ >> 62 & 1;
        if (aQuiet != bQuiet) return QuietNan(aQuiet ? a : b);
        const std::uint64_t ma = a.significand_ | format::kExtendedQuietBit;
        const std::uint64_t mb = b.significand_ | format::kExtendedQuietBit;
        if (ma != mb) return QuietNan(ma > mb ? a : b);
        return QuietNan(a.Negative() ? b : a);
    }
    return QuietNan(a.IsNan() ? a : b);
}

constexpr SoftExtended::SoftExtended(unsigned long long n) {
    if (n == 0) return;
    const int zeros = std::countl_zero(static_cast<std::uint64_t>(n));
    significand_ = static_cast<std::uint64_t>(n) << zeros;
    signAndExponent_ = static_cast<std::uint16_t>(format::kExtendedBias + 63 - zeros);
}

constexpr SoftExtended::SoftExtended(long long n)
    : SoftExtended(n < 0 ? 0 - static_cast<unsigned long long>(n)
                         : static_cast<unsigned long long>(n)) {
    if (n < 0) signAndExponent_ |= format::kExtendedSignBit;
}

constexpr SoftExtended::SoftExtended(double stored) {
    const auto bits = BitCast<std::uint64_t>(stored);
    using namespace format;
    // The fraction moves up by this much to lie under the explicit leading bit.
    constexpr int kWiden = 63 - kDoubleFractionBits;
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & kExtendedSignBit);
    const int exponent = static_cast<int>((bits >> kDoubleFractionBits) & kDoubleSpecialExponent);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    if (exponent == kDoubleSpecialExponent) {
        // A NaN comes in quiet, as the unit loads it.
        significand_ = kExtendedLeadingBit | fraction << kWiden;
        if (fraction != 0) significand_ |= kExtendedQuietBit;
        signAndExponent_ = sign | kExtendedSpecialExponent;
    } else if (exponent != 0) {
        significand_ = (std::uint64_t{1} << kDoubleFractionBits | fraction) << kWiden;
        signAndExponent_ =
            sign | static_cast<std::uint16_t>(exponent - kDoubleBias + kExtendedBias);
    } else if (fraction != 0) {  // subnormal: normal in this format
        const int zeros = std::countl_zero(fraction);
        significand_ = fraction << zeros;
        signAndExponent_ =
            sign | static_cast<std::uint16_t>(kLeastDoubleQuantum + 63 - zeros + kExtendedBias);
    } else {
        signAndExponent_ = sign;
    }
}

constexpr SoftExtended::SoftExtended(long double value) {
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  sizeof(long double) >= 10) {
        if (!std::is_constant_evaluated()) {
            unsigned char bytes[sizeof(long double)];
            __builtin_memcpy(bytes, &value, sizeof bytes);
            __builtin_memcpy(&significand_, bytes, 8);
            __builtin_memcpy(&signAndExponent_, bytes + 8, 2);
            return;
        }
    }
    // By exact arithmetic: scale by powers of two until the value lies in [2^63, 2^64),
    // then take its whole part and the next 64 bits.
    // Only comparisons here, which every compiler evaluates at compile time; a negative
    // zero keeps its sign when converted at run time.
    const bool negative =
        value < 0 || (value == 0 && !std::is_constant_evaluated() && __builtin_signbit(value));
    long double y = negative ? -value : value;
    if (value != value) {
        *this = FromBits(Sign(negative) | format::kExtendedSpecialExponent,
                         format::kExtendedDefaultNan);
        return;
    }
    if (y > std::numeric_limits<long double>::max()) {
        *this = Infinity(negative);
        return;
    }
    if (y == 0) {
        *this = Zero(negative);
        return;
    }
    int q = 0;
    while (y >= 0x1p64L) y *= 0x1p-32L, q += 32;
    while (y < 0x1p32L) y *= 0x1p32L, q -= 32;
    while (y < 0x1p63L) y *= 2, q -= 1;
    const auto whole = static_cast<std::uint64_t>(y);
    const long double fraction = (y - static_cast<long double>(whole)) * 0x1p64L;
    const auto below = static_cast<std::uint64_t>(fraction);
    const bool sticky = fraction != static_cast<long double>(below);
    *this = Pack(negative, Wide{whole} << 64 | below, q - 64, sticky);
}

constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    using Wide = SoftExtended::Wide;
    if (a.IsNan() || b.IsNan()) return SoftExtended::PropagateNan(a, b);
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.Negative() != b.Negative()) {
            return SoftExtended::DefaultNan();
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() && b.IsZero()) return SoftExtended::Zero(a.Negative() && b.Negative());
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;

    if (a.Quantum() < b.Quantum()) std::swap(a, b);  // a has the larger quantum
    const int gap = a.Quantum() - b.Quantum();
    Wide big, small;
    int q;
    if (gap <= 64) {
        big = Wide{a.significand_} << gap;
        small = b.significand_;
        q = b.Quantum();
    } else {
        // b lies wholly below a's 64 extra bits: keep its top bits and fold the rest
        // into one sticky bit, far below where the sum is rounded.
        big = Wide{a.significand_} << 64;
        q = a.Quantum() - 64;
        const int shift = gap - 64;
        if (shift >= 64) {
            small = b.significand_ != 0;
        } else {
            const std::uint64_t lost = b.significand_ & ((std::uint64_t{1} << shift) - 1);
            small = (b.significand_ >> shift) | (lost != 0);
        }
    }
    if (a.Negative() == b.Negative()) return SoftExtended::Pack(a.Negative(), big + small, q);
    if (big == small) return SoftExtended::Zero(false);
    return big > small ? SoftExtended::Pack(a.Negative(), big - small, q)
                       : SoftExtended::Pack(b.Negative(), small - big, q);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    using Wide = SoftExtended::Wide;
    if (a.IsNan() || b.IsNan()) return SoftExtended::PropagateNan(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero()) return SoftExtended::DefaultNan();
        return SoftExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return SoftExtended::Zero(negative);
    return SoftExtended::Pack(negative, Wide{a.significand_} * b.significand_,
                              a.Quantum() + b.Quantum());
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    using Wide = SoftExtended::Wide;
    if (a.IsNan() || b.IsNan()) return SoftExtended::PropagateNan(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite()) {
        return b.IsInfinite() ? SoftExtended::DefaultNan() : SoftExtended::Infinity(negative);
    }
    if (b.IsInfinite()) return SoftExtended::Zero(negative);
    if (b.IsZero()) {
        return a.IsZero() ? SoftExtended::DefaultNan() : SoftExtended::Infinity(negative);
    }
    if (a.IsZero()) return SoftExtended::Zero(negative);

    // Both significands with their leading bit at 2^63, so the quotient of the first
    // division has 64 or 65 bits; eight more bits and the remainder decide the rounding.
    const int za = std::countl_zero(a.significand_);
    const int zb = std::countl_zero(b.significand_);
    const std::uint64_t ma = a.significand_ << za;
    const std::uint64_t mb = b.significand_ << zb;
    const Wide dividend = Wide{ma} << 64;
    const Wide high = dividend / mb;
    const Wide remainder = (dividend % mb) << 8;
    const Wide quotient = high << 8 | remainder / mb;
    const bool sticky = remainder % mb != 0;
    const int q = (a.Quantum() - za) - (b.Quantum() - zb) - 64 - 8;
    return SoftExtended::Pack(negative, quotient, q, sticky);
}

constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    using Wide = SoftExtended::Wide;
    if (a.IsNan() || b.IsNan()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) {
        return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // The encoding orders magnitudes: exponent first, then significand.
    const Wide ka = Wide{static_cast<std::uint64_t>(a.BiasedExponent())} << 64 | a.significand_;
    const Wide kb = Wide{static_cast<std::uint64_t>(b.BiasedExponent())} << 64 | b.significand_;
    if (ka == kb) return std::partial_ordering::equivalent;
    const bool aLarger = ka > kb;
    return aLarger != a.Negative() ? std::partial_ordering::greater : std::partial_ordering::less;
}

constexpr double SoftExtended::ToDouble() const {
    const std::uint64_t sign = std::uint64_t{Negative()} << 63;
    using namespace format;
    constexpr std::uint64_t kSpecial = std::uint64_t{kDoubleSpecialExponent} << kDoubleFractionBits;
    if (IsNan()) {
        constexpr std::uint64_t kQuiet = std::uint64_t{1} << (kDoubleFractionBits - 1);
        return BitCast<double>(
            sign | kSpecial | kQuiet |
            ((significand_ >> (63 - kDoubleFractionBits)) & kDoubleFractionMask));
    }
    if (IsInfinite()) return BitCast<double>(sign | kSpecial);
    if (IsZero()) return BitCast<double>(sign);
    const Rounded r =
        RoundBits(significand_, Quantum(), false, kDoubleFractionBits + 1, kLeastDoubleQuantum);
    std::uint64_t bits;
    if (r.kept >> kDoubleFractionBits == 0) {
        bits = r.kept;  // subnormal or zero
    } else {
        const int biased = r.quantum + kDoubleBias + kDoubleFractionBits;
        bits = biased >= kDoubleSpecialExponent
                   ? kSpecial
                   : std::uint64_t(biased) << kDoubleFractionBits | (r.kept & kDoubleFractionMask);
    }
    return BitCast<double>(sign | bits);
}

constexpr SoftExtended SoftExtended::NearestWhole() const {
    if (IsNan() || IsInfinite() || IsZero() || Quantum() >= 0) return *this;
    if (Quantum() < -65) return Zero(Negative());  // below 1/2
    const Rounded r = RoundBits(significand_, Quantum(), false, 64, 0);
    return r.kept == 0 ? Zero(Negative()) : Pack(Negative(), r.kept, r.quantum);
}

constexpr std::int64_t SoftExtended::WholeToInt64() const {
    const int q = Quantum();
    const std::uint64_t magnitude =
        q >= 0 ? (q >= 64 ? 0 : significand_ << q) : (q <= -64 ? 0 : significand_ >> -q);
    return Negative() ? static_cast<std::int64_t>(0 - magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

constexpr SoftExtended SoftExtended::TimesPowerOfTwo(int n) const {
    if (IsNan() || IsInfinite() || IsZero()) return *this;
    return Pack(Negative(), significand_, Quantum() + n);
}

}  // namespace physics
