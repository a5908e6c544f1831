// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Конвекція".
#include "windows/DefinitionForm.h"

class TForm19 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm19();
};
