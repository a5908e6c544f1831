// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit13.h"

// Supplies the solidification definition to TDefinitionForm; longer wording needs labelBox and
// clientSize widened together, now 16 + 385 = 401 within 419.
TForm13::TForm13()
    : TDefinitionForm(
          {.objectName = "Form13",
           .caption = QStringLiteral("Тверднення"),
           .clientSize = {419, 125},
           .storedPosition = {221, 200},
           .placement = Placement::Centred,
           .labelBox = {16, 16, 385, 89},
           .text = QStringLiteral(
               "Тверднення (кристалізація) - це процес перетворення рідини в тверде тіло")}) {}
