// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat-quantity calculator, Q = m · L: a typed mass and a substance chosen from
// the list give the quantity of heat.
#include <cstdint>

#include "shell/controls/TForm.h"

class TComboBox;
class Announcer;
class TEdit;
class TImage;
class TLabel;
class TSpeedButton;

class TForm4 : public TForm {
    Q_OBJECT
  public:
    TForm4();

    TLabel *Label2, *Label9, *Label3, *Label1, *Label15, *Label16, *Label17, *Label18, *Label19,
        *Label33, *Label20;
    TImage *Image1, *Image2, *Image3;
    TSpeedButton *SpeedButton2, *SpeedButton1;
    TImage *Image4;
    TLabel *Label4, *Label5, *Label34, *Label6;
    TEdit *Edit1, *Edit2, *Edit3;
    TComboBox *ComboBox1;

    // This window's heat of fusion in kJ/kg: 0 until a substance is chosen.
    std::int32_t selectedHeat = 0;

  private:
    // Tells a screen reader the new result, wherever the focus is.
    Announcer *resultAnnouncer_;
    void arrange() override;
    void FormCreate();
    void ComboBox1Select(int row);
    void SpeedButton1Click();
    void SpeedButton2Click();
};
