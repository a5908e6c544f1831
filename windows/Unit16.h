// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Горіння".
#include "windows/DefinitionForm.h"

class TForm16 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm16();
};
