// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit11.h"

// Hands the cooling definition to TDefinitionForm as one set of designated initialisers, which C++
// requires to stay in the order the fields are declared.
TForm11::TForm11()
    : TDefinitionForm({.objectName = "Form11",
                       .caption = QStringLiteral("Охолодження"),
                       .clientSize = {298, 132},
                       .storedPosition = {195, 107},
                       .placement = Placement::Centred,
                       .labelBox = {16, 16, 265, 97},
                       .text = QStringLiteral("Охолодження - процес зменшення температури тіла")}) {
}
