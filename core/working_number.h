#pragma once

// The working number: every arithmetic step of a calculation is done in the 80-bit
// extended format (64-bit significand, 15-bit exponent) and rounded to it, to nearest
// with ties to even. On x86 with GCC or Clang that format is `long double`, and each
// operation on it is one x87 instruction that rounds exactly so.
//
// Faults are found by explicit checks on operands and results, never by traps or by
// reading the unit's flags, so the compiler may schedule the operations freely.
// Everything that depends on the format lives in this file; a software implementation
// of the format can take its place on a machine without it.

#include <cmath>
#include <cstring>
#include <limits>

#include "core/arithmetic_fault.h"

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the 80-bit extended format here: the working number needs "
              "a software implementation of that format on this platform");

using WorkingNumber = long double;

inline constexpr WorkingNumber kWorkingInfinity = std::numeric_limits<WorkingNumber>::infinity();

// A stored number widens exactly.
inline WorkingNumber Widen(double stored) { return stored; }

// a × b. 0 × ∞ is invalid; a finite product too large for the format overflows.
inline WorkingNumber Multiply(WorkingNumber a, WorkingNumber b) {
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const WorkingNumber product = a * b;
    if (std::isinf(product) && std::isfinite(a) && std::isfinite(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return product;
}

// a ÷ b. 0 ÷ 0 and ∞ ÷ ∞ are invalid; a finite non-zero number divided by zero is a
// division by zero; an infinity divided by zero is an infinity without a fault.
inline WorkingNumber Divide(WorkingNumber a, WorkingNumber b) {
    if (b == 0) [[unlikely]] {
        if (a == 0) RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
        if (std::isfinite(a)) RaiseArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
    } else if (std::isinf(a) && std::isinf(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const WorkingNumber quotient = a / b;
    if (std::isinf(quotient) && std::isfinite(a) && b != 0) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return quotient;
}

// a + b. ∞ + (−∞) is invalid; a finite sum too large for the format overflows.
inline WorkingNumber Add(WorkingNumber a, WorkingNumber b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    }
    const WorkingNumber sum = a + b;
    if (std::isinf(sum) && std::isfinite(a) && std::isfinite(b)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return sum;
}

// Rounds a working number to the stored binary64 form, to nearest with ties to even.
// A finite value that rounds beyond the binary64 range overflows; one below it
// becomes a subnormal number or zero.
inline double StoreNumber(WorkingNumber value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value)) [[unlikely]] {
        RaiseArithmeticFault(ArithmeticFault::Kind::Overflow);
    }
    return stored;
}

// The binary exponent b of a finite, normal, non-zero value: 2^b <= |value| < 2^(b+1).
// Read straight from the encoding (bytes 8 and 9 hold the sign and the biased exponent).
inline int BinaryExponent(WorkingNumber value) {
    unsigned char bytes[sizeof(WorkingNumber)];
    std::memcpy(bytes, &value, sizeof bytes);
    const int biased = ((bytes[9] & 0x7F) << 8) | bytes[8];
    return biased - 16383;
}
