// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The working number: every arithmetic step of a calculation is done in the 80-bit
// extended format (64-bit significand, 15-bit exponent) and rounded to it, to nearest
// with ties to even. Where `long double` is that format (x86 with GCC or Clang), each
// operation is one x87 instruction that rounds exactly so. Elsewhere, or when the build
// sets PLAVLENNIA_SOFT_FLOAT, it is SoftExtended, which does the same with integers and
// gives the same bits.
//
// Faults are found by explicit checks on operands and results, never by traps or by
// reading the unit's flags, so the compiler may schedule the operations freely. The
// checks are written once for both kinds of number.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/arithmetic_fault.h"
#include "core/soft_extended.h"

namespace physics {

#if !defined(PLAVLENNIA_SOFT_FLOAT) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define PLAVLENNIA_X87_WORKING_NUMBER 1
using WorkingNumber = long double;
#else
using WorkingNumber = SoftExtended;
#endif

inline constexpr WorkingNumber kWorkingInfinity = std::numeric_limits<WorkingNumber>::infinity();

// The few questions and conversions the core asks of a number, for both kinds.
inline bool IsNan(long double x) { return std::isnan(x); }
inline bool IsInfinite(long double x) { return std::isinf(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
inline long double Magnitude(long double x) { return std::fabs(x); }
inline long double CopySign(long double magnitude, long double sign) {
    return std::copysign(magnitude, sign);
}
inline long double NearestWhole(long double x) { return std::rint(x); }
inline std::int64_t WholeToInt64(long double x) { return static_cast<std::int64_t>(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }
inline long double TimesPowerOfTwo(long double x, int n) { return std::ldexp(x, n); }

inline bool IsNan(SoftExtended x) { return x.IsNan(); }
inline bool IsInfinite(SoftExtended x) { return x.IsInfinite(); }
inline bool IsFinite(SoftExtended x) {
    return x.BiasedExponent() != format::kExtendedSpecialExponent;
}
inline bool SignBit(SoftExtended x) { return x.Negative(); }
inline SoftExtended Magnitude(SoftExtended x) { return x.Negative() ? -x : x; }
inline SoftExtended CopySign(SoftExtended magnitude, SoftExtended sign) {
    return magnitude.Negative() == sign.Negative() ? magnitude : -magnitude;
}
inline SoftExtended NearestWhole(SoftExtended x) { return x.NearestWhole(); }
inline std::int64_t WholeToInt64(SoftExtended x) { return x.WholeToInt64(); }
inline double ToDouble(SoftExtended x) { return x.ToDouble(); }
inline SoftExtended TimesPowerOfTwo(SoftExtended x, int n) { return x.TimesPowerOfTwo(n); }

namespace checked_steps {

template <typename Number>
Number Multiply(Number a, Number b) {
    if ((a == 0 && IsInfinite(b)) || (IsInfinite(a) && b == 0)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const Number product = a * b;
    if (IsInfinite(product) && IsFinite(a) && IsFinite(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return product;
}

template <typename Number>
Number Divide(Number a, Number b) {
    if (b == 0) [[unlikely]] {
        if (a == 0) RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
        if (IsFinite(a)) RaiseArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
    } else if (IsInfinite(a) && IsInfinite(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const Number quotient = a / b;
    if (IsInfinite(quotient) && IsFinite(a) && b != 0) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return quotient;
}

template <typename Number>
Number Add(Number a, Number b) {
    if (IsInfinite(a) && IsInfinite(b) && SignBit(a) != SignBit(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const Number sum = a + b;
    if (IsInfinite(sum) && IsFinite(a) && IsFinite(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return sum;
}

template <typename Number>
double StoreNumber(Number value) {
    const double stored = ToDouble(value);
    if (std::isinf(stored) && IsFinite(value)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return stored;
}

}  // namespace checked_steps

// A stored number widens exactly.
inline WorkingNumber Widen(double stored) { return stored; }

// a × b. 0 × ∞ is invalid; a finite product too large for the format overflows.
inline WorkingNumber Multiply(WorkingNumber a, WorkingNumber b) {
    return checked_steps::Multiply(a, b);
}

// a ÷ b. 0 ÷ 0 and ∞ ÷ ∞ are invalid; a finite non-zero number divided by zero is a
// division by zero; an infinity divided by zero is an infinity without a fault.
inline WorkingNumber Divide(WorkingNumber a, WorkingNumber b) {
    return checked_steps::Divide(a, b);
}

// a + b. ∞ + (−∞) is invalid; a finite sum too large for the format overflows.
inline WorkingNumber Add(WorkingNumber a, WorkingNumber b) { return checked_steps::Add(a, b); }

// Rounds a working number to the stored binary64 form, to nearest with ties to even.
// A finite value that rounds beyond the binary64 range overflows; one below it
// becomes a subnormal number or zero.
inline double StoreNumber(WorkingNumber value) { return checked_steps::StoreNumber(value); }

// The binary exponent b of a finite, normal, non-zero value: 2^b <= |value| < 2^(b+1).
#ifdef PLAVLENNIA_X87_WORKING_NUMBER
// Read straight from the encoding (bytes 8 and 9 hold the sign and the biased exponent,
// as in SoftExtended).
inline int BinaryExponent(WorkingNumber value) {
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8,
                sizeof signAndExponent);
    return (signAndExponent & format::kExtendedSpecialExponent) - format::kExtendedBias;
}
#else
inline int BinaryExponent(WorkingNumber value) {
    return value.BiasedExponent() - format::kExtendedBias;
}
#endif

}  // namespace physics
