// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Теплообмін".
#include "windows/DefinitionForm.h"

class TForm17 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm17();
};
