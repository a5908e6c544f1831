// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question window: which of Q, m and L is to be found. Choosing one opens its
// calculator and puts this window away; the choice stays marked.
#include "shell/controls/TForm.h"

class TImage;
class TLabel;
class TRadioButton;

class TForm2 : public TForm {
    Q_OBJECT
  public:
    TForm2();

    TLabel *Label1, *Label9, *Label3, *Label10, *Label12, *Label13;
    TImage *Image1, *Image3, *Image4, *Image5, *Image6;
    TLabel *Label2;
    TRadioButton *RadioButton2, *RadioButton5, *RadioButton1;

  private:
    void RadioButton2Click();
    void RadioButton1Click();
    void RadioButton5Click();
};
