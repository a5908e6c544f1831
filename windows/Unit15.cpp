// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit15.h"

// Gives TDefinitionForm the condensation definition, with Placement::StoredPosition and its
// coordinates {232, 184}; the text box ends at 301 of 319 across.
TForm15::TForm15()
    : TDefinitionForm(
          {.objectName = "Form15",
           .caption = QStringLiteral("Конденсація"),
           .clientSize = {319, 123},
           .storedPosition = {232, 184},
           .placement = Placement::StoredPosition,
           .labelBox = {16, 16, 285, 87},
           .text = QStringLiteral("Конденсація - це процес перетворення пари в рідину")}) {}
