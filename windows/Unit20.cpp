// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit20.h"

// Gives TDefinitionForm the radiant heat exchange definition, joined from three literals whose
// trailing spaces separate the words at the seams; the 457 by 185 box leaves 24 free at the right
// and 25 below.
TForm20::TForm20()
    : TDefinitionForm({.objectName = "Form20",
                       .caption = QStringLiteral("Променевий теплообмін"),
                       .clientSize = {505, 234},
                       .storedPosition = {166, 120},
                       .placement = Placement::Centred,
                       .labelBox = {24, 24, 457, 185},
                       .text = QStringLiteral(
                           "Променевий теплообмін (теплове випромінювання) - це процес перенесення "
                           "внутрішньої енергії від одного тіла до іншого внаслідок випускання, "
                           "поширення та поглинання випромінювання")}) {}
