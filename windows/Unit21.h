#pragma once
// The help window on the magic triangle.
#include "shell/TForm.h"

class TForm21 : public TForm {
    Q_OBJECT
public:
    TForm21();
};
