// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit9.h"

// Hands one definition and its layout to TDefinitionForm and adds no behaviour; the label box ends
// at 361 by 129, inside the 371 by 141 client area.
TForm9::TForm9()
    : TDefinitionForm({.objectName = "Form9",
                       .caption = QStringLiteral("Кількість теплоти"),
                       .clientSize = {371, 141},
                       .storedPosition = {331, 273},
                       .placement = Placement::Centred,
                       .labelBox = {8, 8, 353, 121},
                       .text = QStringLiteral("Кількість теплоти - це енергія, яку тіло дістає або "
                                              "втрачає під час теплообміну")}) {}
