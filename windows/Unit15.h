// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Конденсація".
#include "windows/DefinitionForm.h"

class TForm15 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm15();
};
