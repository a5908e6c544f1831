// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Променевий теплообмін".
#include "windows/DefinitionForm.h"

class TForm20 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm20();
};
