// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit18.h"

// Gives TDefinitionForm the heat conduction definition, joined from two literals into one string;
// the box starts at 24 and ends at 497 of the 520 client width.
TForm18::TForm18()
    : TDefinitionForm(
          {.objectName = "Form18",
           .caption = QStringLiteral("Теплопровідність"),
           .clientSize = {520, 165},
           .storedPosition = {204, 164},
           .placement = Placement::Centred,
           .labelBox = {24, 16, 473, 129},
           .text = QStringLiteral(
               "Теплопровідність - це перенесення енергії від більш нагрітих частин тіла до менш "
               "нагрітих внаслідок теплового руху і взаємодії частинок")}) {}
