// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text styles the problem windows share, all on the sky-blue window background.
#include "shell/controls/TLabel.h"
#include "shell/look/Palette.h"
#include "shell/look/TextStyles.h"

namespace looks {
// Formula letters and signs: big blue bold; `underlined` for a numerator over its bar.
inline TLabel::Look Formula(bool underlined = false) {
    return {.font = SansFont(35, FontStyle::Bold, underlined),
            .color = clBlue,
            .background = clSkyBlue};
}
// The raised multiplication dot of a formula.
inline TLabel::Look FormulaDot() {
    return {.font = SansFont(40), .color = clBlue, .background = clSkyBlue};
}
// Red bold heading of a calculator, wrapped within its box.
inline TLabel::Look Heading() {
    return {.font = SansFont(24, FontStyle::Bold),
            .color = clRed,
            .background = clSkyBlue,
            .wordWrap = true,
            .autoSize = false};
}
// Quantity and unit labels: fuchsia bold italic; `underlined` for a unit's numerator.
inline TLabel::Look Quantity(bool underlined = false) {
    return {.font = SansFont(24, FontStyle::BoldItalic, underlined),
            .color = clFuchsia,
            .background = clSkyBlue};
}
// Plain window-text prompt or caption of `pixels` size.
inline TLabel::Look Plain(int pixels) {
    return {.font = SansFont(pixels), .color = clWindowText(), .background = clSkyBlue};
}
}  // namespace looks
