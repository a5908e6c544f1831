// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Пароутворення".
#include "windows/DefinitionForm.h"

class TForm14 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm14();
};
