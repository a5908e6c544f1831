// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit19.h"

// Gives TDefinitionForm the convection definition; the source split after "який " is no line break
// on screen, and the 353-wide box leaves 22 free at the right of 399.
TForm19::TForm19()
    : TDefinitionForm({.objectName = "Form19",
                       .caption = QStringLiteral("Конвекція"),
                       .clientSize = {399, 168},
                       .storedPosition = {137, 173},
                       .placement = Placement::Centred,
                       .labelBox = {24, 16, 353, 129},
                       .text = QStringLiteral("Конвекція - це теплообмін у рідинах та газах, який "
                                              "супроводжується перенесенням речовини")}) {}
