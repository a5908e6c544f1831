// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the texts the pupil types or sees and the numbers the
// calculations work with. Texts are byte strings; only the ASCII bytes of the space,
// "+", "-", ".", "E", "e" and the digits can be part of a number.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/working_number.h"

namespace physics {

// The ASCII digits, the only bytes that are digits of a number.
inline constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a number: leading spaces, an optional sign, digits with an optional point,
// an optional exponent ("E" or "e", optional sign, one or more digits of any length),
// and nothing after it. Every mantissa digit is taken in by v := v·10 + d, each step
// rounded to the working format. A text that breaks this form is not an error: it
// reads as all the digits met before the offending byte, taken as one whole number,
// without sign, point or exponent. Raises the overflow fault when the digits or their
// scaling exceed the working format; an exponent of 5120 or more gives an infinity.
WorkingNumber ReadNumber(std::string_view text);

// v · 10^k for v >= 0, in at most three rounded steps with the power tables.
// k >= 5120 gives an infinity and k <= -5120 gives zero, both without a fault; a
// step that exceeds the working format raises the overflow fault.
WorkingNumber ScaleByPowerOfTen(WorkingNumber v, std::int64_t k);

// Writes value with `decimals` digits after the point, preceded by spaces up to
// `width` characters (a longer text is kept whole). Values of 2^120 and more are
// written in the exponent form " d.ddddE+eeee". A width above 255 counts as 255,
// decimals above 216 as 216, and negative decimals as 0. Never faults.
std::string WriteFixed(WorkingNumber value, int width, int decimals);

// Fits a text written by WriteFixed into a field of `capacity` characters. Only
// fraction digits are cut, from the end, and the point once none is left, as far as
// needed to fit. A text whose integer part alone is longer than the field, and any
// text that is not a plain fixed-point number (the exponent form, "+Inf", "-Inf",
// "Nan"), keeps everything but the cut fraction: so the field never shows a number
// of the wrong size.
std::string FitToField(std::string_view text, int capacity);

// The decimal digits of n, with "-" when negative, no padding.
std::string WriteWhole(std::int32_t n);

// The nearest whole number, halves to the even neighbour. A NaN, an infinity or a
// result outside the 64-bit signed range raises the invalid-operation fault.
std::int64_t RoundToWhole(WorkingNumber value);

// StoreNumber (rounding to binary64, with the overflow fault) is declared in
// working_number.h, included above.

}  // namespace physics
