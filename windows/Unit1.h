// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the problem statement on its picture, the continue and exit
// buttons, and the menu that opens every other window.
#include "shell/controls/TForm.h"

class QAction;
class QMenu;
class TImage;
class TLabel;
class TSpeedButton;

class TForm1 : public TForm {
    Q_OBJECT
  public:
    TForm1();

    TImage *Image2, *Image3, *Image4, *Image1;
    TLabel *Label2, *Label1, *Label6, *Label7, *Label5;
    TSpeedButton *SpeedButton2, *SpeedButton1;
    QMenuBar *MainMenu1;
    QMenu *N1, *N4, *N2, *N3;
    QAction *N21, *N6, *N5, *N14, *N15, *N16, *N17, *N7, *N8, *N10, *N9, *N11, *N12, *N13, *N18,
        *N20;

  private:
    void buildMenu();
    void arrange() override;

    void SpeedButton2Click();
    void SpeedButton1Click();
};
