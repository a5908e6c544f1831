// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit17.h"

// Gives TDefinitionForm the heat exchange definition, whose two literals join without a line
// break; the box ends at 16 + 121 = 137 of the 157 height.
TForm17::TForm17()
    : TDefinitionForm(
          {.objectName = "Form17",
           .caption = QStringLiteral("Теплообмін"),
           .clientSize = {495, 157},
           .storedPosition = {217, 269},
           .placement = Placement::Centred,
           .labelBox = {16, 16, 457, 121},
           .text = QStringLiteral("Теплообмін (теплопередача) - це процес зміни внутрішньої "
                                  "енергії без виконанням роботи над тілом або самим тілом")}) {}
