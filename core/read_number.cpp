// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstring>

#include "core/number_text.h"

namespace physics {

namespace {

// Pupils write decimals with a comma as often as with a point; either one separates the
// fraction, once per number.
bool IsDecimalSeparator(char c) { return c == '.' || c == ','; }

// Skips a run of the byte c, eight bytes at a time: texts may hold a mebibyte of
// spaces or zeros, and those must not cost a rounded step each.
const char *SkipRun(const char *p, const char *end, char c) {
    const std::uint64_t pattern = 0x0101010101010101u * static_cast<unsigned char>(c);
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word != pattern) break;
        p += 8;
    }
    while (p != end && *p == c) ++p;
    return p;
}

// The mantissa's digits, taken in one by one as v := v·10 + d with each step rounded
// to the working format. While v stays below 2^64 every step is exact, so those digits
// are gathered in a 64-bit integer, which is much faster and gives the same value.
class MantissaDigits {
  public:
    void Take(unsigned digit) {
        if (!wide_) {
            if (whole_ <= kExactLimit) {
                whole_ = whole_ * 10 + digit;
                return;
            }
            wide_ = true;
            value_ = static_cast<WorkingNumber>(whole_);
        }
        value_ = Add(Multiply(value_, 10), digit);
    }

    WorkingNumber Value() const { return wide_ ? value_ : static_cast<WorkingNumber>(whole_); }

    // While v is 0 a zero digit leaves it 0, so leading zeros can be skipped unread.
    bool IsZero() const { return !wide_ && whole_ == 0; }

  private:
    // Largest v for which v·10 + 9 still fits in 64 bits.
    static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

    std::uint64_t whole_ = 0;
    WorkingNumber value_ = 0;
    bool wide_ = false;
};

// An exponent's digits. Its value counts only up to where the scaling saturates
// whatever the number of fraction digits, so it is held capped: past the cap the
// text would have to be more than 10^17 bytes long for the fraction digits to bring
// the scaling back below 5120.
class ExponentDigits {
  public:
    void Take(unsigned digit) {
        if (value_ < kCap) value_ = value_ * 10 + digit;
    }
    std::int64_t Value() const { return value_; }

  private:
    static constexpr std::int64_t kCap = 100'000'000'000'000'000;
    std::int64_t value_ = 0;
};

}  // namespace

WorkingNumber ReadNumber(std::string_view text) {
    const char *p = text.data();
    const char *const end = p + text.size();

    p = SkipRun(p, end, ' ');
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return 0;

    MantissaDigits mantissa;
    p = SkipRun(p, end, '0');
    while (p != end && IsDigit(*p)) mantissa.Take(*p++ - '0');
    std::int64_t fractionDigits = 0;
    if (p != end && IsDecimalSeparator(*p)) {
        const char *const fractionStart = ++p;
        if (mantissa.IsZero()) p = SkipRun(p, end, '0');
        while (p != end && IsDigit(*p)) mantissa.Take(*p++ - '0');
        fractionDigits = p - fractionStart;
    }

    // A malformed text reads as its digits so far, without sign, point or exponent.
    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end || !IsDigit(*p)) return mantissa.Value();
        ExponentDigits digits;
        p = SkipRun(p, end, '0');
        while (p != end && IsDigit(*p)) digits.Take(*p++ - '0');
        exponent = negativeExponent ? -digits.Value() : digits.Value();
    }
    if (p != end) return mantissa.Value();

    const WorkingNumber magnitude = ScaleByPowerOfTen(mantissa.Value(), exponent - fractionDigits);
    return negative ? -magnitude : magnitude;
}

}  // namespace physics
