#pragma once
// Definition window "Плавлення".
#include "windows/DefinitionForm.h"

class TForm12 : public TDefinitionForm {
    Q_OBJECT
  public:
    TForm12();
};
