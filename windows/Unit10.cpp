// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit10.h"

// Passes the heating definition to TDefinitionForm, which gets all the window's data here; the 289
// by 97 text box fits inside the 324 by 130 client area.
TForm10::TForm10()
    : TDefinitionForm({.objectName = "Form10",
                       .caption = QStringLiteral("Нагрівання"),
                       .clientSize = {324, 130},
                       .storedPosition = {422, 317},
                       .placement = Placement::Centred,
                       .labelBox = {16, 16, 289, 97},
                       .text = QStringLiteral("Нагрівання - процес збільшення температури тіла")}) {
}
