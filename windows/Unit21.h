// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window on the magic triangle: how to derive one formula from another, with
// the triangle for the quantity of heat and two formulas set out from single letters.
#include <QHash>
#include <QRect>

#include "shell/controls/TForm.h"

class TImage;
class TLabel;

class TForm21 : public TForm {
    Q_OBJECT
  public:
    TForm21();

    TImage *Image1;
    TLabel *Label10, *Label1, *Label2, *Label3, *Label4;
    // Q = m·с(t₂ − t₁)
    TLabel *Label5, *Label6, *Label7, *Label9, *Label8, *Label11, *Label12, *Label13, *Label14,
        *Label15, *Label16, *Label33;
    // the red letters in the gaps of Label3 and Label21
    TLabel *Label17, *Label18;
    TLabel *Label19, *Label20, *Label21, *Label22;
    // m = Q / с(t₂ − t₁)
    TLabel *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31,
        *Label32;
    TLabel *Subscript2;  // the subscript of Label23, a label without a name of its own

  private:
    // The boxes of the formula characters as designed, before they sized themselves.
    using DesignedBoxes = QHash<const TLabel *, QRect>;
    void arrange() override;
    void setLettersIntoGaps();
    void setFirstFormula();
    void setSecondFormula();
    void fitScrolledArea();

    DesignedBoxes designed_;
};
