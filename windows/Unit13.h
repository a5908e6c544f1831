// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Тверднення".
#include "windows/DefinitionForm.h"

class TForm13 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm13();
};
