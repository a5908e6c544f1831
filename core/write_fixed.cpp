// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/number_text.h"
#include "core/powers_of_ten.h"

namespace physics {

namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;

// Values whose decimal exponent exceeds this (exactly those of 2^120 and more) are
// written in the exponent form.
constexpr int kLargestFixedExponent = 35;

// m = scaled · 10^exponent with 1 <= scaled < 16 (or m itself when below 10).
struct DecimalParts {
    int exponent;
    WorkingNumber scaled;
};

// Divides m by powers of ten until it lies below 16. Each round takes off
// ⌊b · 19728 / 65536⌋ decades for a binary exponent b: 19728/65536 lies just below
// log10(2), so a round never takes off too many and m stays at 1 or more.
DecimalParts NormaliseDecimal(WorkingNumber m) {
    if (m < 10) return {0, m};
    int exponent = 0;
    for (;;) {
        const int decades = (BinaryExponent(m) * 19728) >> 16;
        if (decades == 0) break;
        exponent += decades;
        m = ScaleByPowerOfTen(m, -decades);
    }
    return {exponent, m};
}

// The 19 decimal digits (values 0 to 9) of scaled · 10^17 rounded to a whole number,
// ties to even. The first digit is 0 or 1 since scaled < 16.
using DigitString = std::array<std::uint8_t, 19>;

DigitString MakeDigitString(WorkingNumber scaled) {
    auto whole =
        static_cast<std::uint64_t>(WholeToInt64(NearestWhole(scaled * kSmallPowersOfTen[17])));
    DigitString digits;
    for (int i = 18; i >= 0; --i) {
        digits[i] = static_cast<std::uint8_t>(whole % 10);
        whole /= 10;
    }
    return digits;
}

// Adds one at position `last` of a digit run, carrying leftwards; true when the carry
// runs out of the first digit.
template <typename Digits>
bool RoundUpAt(Digits &digits, int last) {
    for (int i = last; i >= 0; --i) {
        if (++digits[i] < 10) return false;
        digits[i] = 0;
    }
    return true;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FixedForm(bool negative, DecimalParts parts, int width, int decimals) {
    const DigitString g = MakeDigitString(parts.scaled);

    // Keep G0..GK; from G19 on there are only zeros. Below 18 kept places the last one
    // is rounded half up on the digit after it.
    const int last = parts.exponent + 1 + decimals;
    std::array<std::uint8_t, 1 + kLargestFixedExponent + 1 + kMaxDecimals> kept{};
    std::copy_n(g.begin(), std::min(last, 18) + 1, kept.begin());
    if (last < 18 && g[last + 1] >= 5) RoundUpAt(kept, last);

    std::string text;
    text.reserve(2 + last + 1);
    if (negative) text += '-';
    const int integerEnd = parts.exponent + 1;
    for (int i = kept[0] == 0 ? 1 : 0; i <= integerEnd; ++i)
        text += static_cast<char>('0' + kept[i]);
    if (decimals > 0) {
        text += '.';
        for (int i = integerEnd + 1; i <= last; ++i) text += static_cast<char>('0' + kept[i]);
    }
    return PadLeft(std::move(text), width);
}

// " d.ddddE+eeee": `digits` significant digits, rounded half up where G goes on.
std::string ExponentForm(bool negative, DecimalParts parts, int width) {
    const int digits = std::clamp(width - 8, 2, 18);
    const DigitString g = MakeDigitString(parts.scaled);
    const int first = g[0] != 0 ? 0 : 1;
    int exponent = g[0] != 0 ? parts.exponent + 1 : parts.exponent;

    std::array<std::uint8_t, 18> mantissa{};
    std::copy_n(g.begin() + first, digits, mantissa.begin());
    const int next = first + digits;
    if (next <= 18 && g[next] >= 5 && RoundUpAt(mantissa, digits - 1)) {
        mantissa[0] = 1;
        ++exponent;
    }

    std::string text(std::max(width - digits - 8, 0), ' ');
    text += negative ? '-' : ' ';
    text += static_cast<char>('0' + mantissa[0]);
    text += '.';
    for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + mantissa[i]);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    for (int scale = 1000; scale > 0; scale /= 10) {
        text += static_cast<char>('0' + magnitude / scale % 10);
    }
    return text;
}

}  // namespace

std::string WriteFixed(WorkingNumber value, int width, int decimals) {
    width = std::min(width, kMaxWidth);
    decimals = std::clamp(decimals, 0, kMaxDecimals);

    if (IsNan(value)) return PadLeft("Nan", width);
    if (IsInfinite(value)) return PadLeft(value > 0 ? "+Inf" : "-Inf", width);

    const bool negative = SignBit(value);
    const DecimalParts parts = NormaliseDecimal(Magnitude(value));
    if (parts.exponent > kLargestFixedExponent) return ExponentForm(negative, parts, width);
    return FixedForm(negative, parts, width, decimals);
}

}  // namespace physics
