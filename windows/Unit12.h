// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Плавлення".
#include "windows/DefinitionForm.h"

class TForm12 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm12();
};
