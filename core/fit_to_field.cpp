// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "core/number_text.h"

namespace physics {

namespace {

// Length of the part of a plain fixed-point text ("  -123.4500") that must never be
// cut: everything before the point. Zero when the text is not of that form.
std::size_t UncuttablePrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == integerStart) return 0;
    const std::size_t integerEnd = i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i == text.size() ? integerEnd : 0;
}

}  // namespace

std::string FitToField(std::string_view text, int capacity) {
    const std::size_t room = capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    if (text.size() <= room) return std::string(text);

    // Cutting into the integer part, or into the exponent form, "+Inf", "-Inf" or
    // "Nan", would show a number of the wrong size: such texts keep all of it.
    const std::size_t keep = UncuttablePrefix(text);
    if (keep == 0) return std::string(text);
    return std::string(text.substr(0, std::max(room, keep)));
}

}  // namespace physics
