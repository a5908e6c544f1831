// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Кількість теплоти".
#include "windows/DefinitionForm.h"

class TForm9 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm9();
};
