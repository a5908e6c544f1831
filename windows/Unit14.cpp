// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit14.h"

// Gives TDefinitionForm the vaporisation definition and selects Placement::StoredPosition, so the
// coordinates {192, 114} matter here and should be kept with that choice.
TForm14::TForm14()
    : TDefinitionForm(
          {.objectName = "Form14",
           .caption = QStringLiteral("Пароутворення"),
           .clientSize = {477, 137},
           .storedPosition = {192, 114},
           .placement = Placement::StoredPosition,
           .labelBox = {16, 16, 433, 97},
           .text = QStringLiteral(
               "Пароутворення - це процес перетворення рідини ( або твердого тіла) в пару")}) {}
