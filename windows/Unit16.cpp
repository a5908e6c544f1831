// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit16.h"

// Gives TDefinitionForm the combustion definition; the two adjacent literals join into one string,
// so the space ending the first keeps the words at the seam apart.
TForm16::TForm16()
    : TDefinitionForm(
          {.objectName = "Form16",
           .caption = QStringLiteral("Горіння"),
           .clientSize = {549, 137},
           .storedPosition = {192, 114},
           .placement = Placement::Centred,
           .labelBox = {16, 16, 513, 97},
           .text = QStringLiteral("Горіння палива - це самоприскорюючий процес окислення все нових "
                                  "і нових атомів Карбону атомами Оксигену")}) {}
