// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: a card with a picture, the program's title, its version and a few
// lines about it, and below the card the OK button that puts the window away.
#include "shell/controls/TForm.h"

class TImage;
class TLabel;
class TPanel;
class TSpeedButton;

class TForm8 : public TForm {
    Q_OBJECT
  public:
    TForm8();

    TSpeedButton *SpeedButton1;
    TPanel *Panel2;
    // On the panel:
    TImage *Image1;
    TLabel *Label6, *Label7, *Label8, *Comments, *Label9, *Label10, *Label11, *Label12, *Label13;

  private:
    void SpeedButton1Click();
};
