// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_shapes.h"

#include "core/number_text.h"

using physics::IsDigit;

namespace {

// The result never exceeds text.size(), so callers can go on from it even when the text is empty
// or all spaces.
std::size_t SkipSpaces(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

}  // namespace

// Returns true only when the whole text matches. When no digit follows the sign, only padded and
// negative have been written, so read shape after a true result only.
bool ReadFixedShape(std::string_view text, FixedShape &shape) {
    std::size_t i = SkipSpaces(text);
    shape.padded = i > 0;
    shape.negative = i < text.size() && text[i] == '-';
    if (shape.negative) ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == integerStart) return false;
    shape.integerEnd = i;
    // The single zero of "0.50" does not count; "007" does, being three digits long.
    shape.integerLeadingZero = i - integerStart > 1 && text[integerStart] == '0';
    shape.hasPoint = i < text.size() && text[i] == '.';
    shape.fractionDigits = 0;
    if (shape.hasPoint) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++shape.fractionDigits;
    }
    return i == text.size();
}

bool ReadExponentShape(std::string_view text, ExponentShape &shape) {
    std::size_t i = SkipSpaces(text);
    // The sign position holds a space for a positive value: back up onto it.
    if (i < text.size() && text[i] == '-') {
        shape.negative = true;
    } else if (i > 0) {
        shape.negative = false;
        // "1.5E+0001" with nothing before it is refused above, because the sign position is
        // required.
        --i;
    } else {
        return false;
    }
    ++i;
    if (i + 2 > text.size() || !IsDigit(text[i]) || text[i + 1] != '.') return false;
    i += 2;
    shape.mantissaDigits = 1;
    while (i < text.size() && IsDigit(text[i])) ++i, ++shape.mantissaDigits;
    // Exactly six characters must remain, which also keeps these reads in bounds. "-1.2345E+0067"
    // arrives with i at the E and mantissaDigits at 5.
    if (i + 6 != text.size() || text[i] != 'E' || (text[i + 1] != '+' && text[i + 1] != '-')) {
        return false;
    }
    for (std::size_t j = i + 2; j < text.size(); ++j) {
        if (!IsDigit(text[j])) return false;
    }
    return true;
}

bool IsSpecialText(std::string_view text, std::string_view word) {
    const std::size_t i = SkipSpaces(text);
    return text.substr(i) == word;
}
