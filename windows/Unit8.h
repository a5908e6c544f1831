#pragma once
// The about window.
#include "shell/TForm.h"

class TForm8 : public TForm {
    Q_OBJECT
public:
    TForm8();
};
