// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definition window "Охолодження".
#include "windows/DefinitionForm.h"

class TForm11 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm11();
};
