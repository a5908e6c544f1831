// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat-of-fusion calculator, L = Q / m: a typed quantity of heat and mass give the
// specific heat of fusion and the name of the substance whose value lies nearest.
#include "shell/controls/TForm.h"

class Announcer;
class TEdit;
class TImage;
class TLabel;
class TSpeedButton;

class TForm7 : public TForm {
    Q_OBJECT
  public:
    TForm7();

    TLabel *Label2, *Label3, *Label1, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label29, *Label34, *Label10, *Label9, *Label32;
    TImage *Image1, *Image3, *Image2;
    TSpeedButton *SpeedButton1;
    TImage *Image4;
    TSpeedButton *SpeedButton2;
    TLabel *Label14;
    TEdit *Edit1, *Edit2, *Edit3;

  private:
    void arrange() override;
    // Tells a screen reader the new result, wherever the focus is.
    Announcer *resultAnnouncer_;
    void SpeedButton1Click();
    void SpeedButton2Click();
};
