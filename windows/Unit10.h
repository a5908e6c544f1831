#pragma once
// Definition window "Нагрівання".
#include "windows/DefinitionForm.h"

class TForm10 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm10();
};
