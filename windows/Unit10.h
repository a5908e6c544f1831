// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Нагрівання".
#include "windows/DefinitionForm.h"

class TForm10 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm10();
};
