// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit12.h"

// Supplies the melting definition to TDefinitionForm; the text box ends at 19 + 309 = 328, leaving
// 22 of the 350 client width free.
TForm12::TForm12()
    : TDefinitionForm(
          {.objectName = "Form12",
           .caption = QStringLiteral("Плавлення"),
           .clientSize = {350, 119},
           .storedPosition = {329, 290},
           .placement = Placement::Centred,
           .labelBox = {19, 17, 309, 87},
           .text = QStringLiteral("Плавлення - це процес перетворення твердого тіла в рідину")}) {}
