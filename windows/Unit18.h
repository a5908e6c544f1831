// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Теплопровідність".
#include "windows/DefinitionForm.h"

class TForm18 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm18();
};
