// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shapes of the texts WriteFixed makes, for the fuzzer to check results against.

#include <cstddef>
#include <string_view>

// "   -123.4500": spaces, an optional "-", one or more digits, and optionally a point
// followed by digits.
struct FixedShape {
    std::size_t integerEnd;  // where the integer part ends (the point, or the end)
    int fractionDigits;
    bool hasPoint;
    bool negative;
    bool padded;              // begins with a space
    bool integerLeadingZero;  // integer part longer than one digit that starts with 0
};

// "   -1.2345E+0067": spaces, " " or "-", a digit, ".", digits, "E", a sign, four digits.
struct ExponentShape {
    int mantissaDigits;
    bool negative;
};

bool ReadFixedShape(std::string_view text, FixedShape &shape);
bool ReadExponentShape(std::string_view text, ExponentShape &shape);

// "Nan", "+Inf" or "-Inf", after spaces.
bool IsSpecialText(std::string_view text, std::string_view word);
