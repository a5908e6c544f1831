// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit7.h"

#include "core/calculations.h"
#include "shell/Guard.h"
#include "shell/controls/Announcer.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/FormulaLayout.h"
#include "windows/FrameStrip.h"
#include "windows/Looks.h"

using physics::ComputeFusionHeat;
using physics::FusionHeatResult;

using namespace looks;

// Builds the calculator for L = Q / m and answers its two buttons. Both inputs are typed, Q into
// Edit2 and m into Edit3, so there is no substance list and no stored heat. One press of the
// compute button passes both texts to ComputeFusionHeat and spreads the result over two places,
// the heat in Edit1 and the substance's name in Label9, before both are joined into one
// announcement. Each press works from the current text of the boxes alone.
TForm7::TForm7()
    : TForm({.caption = QStringLiteral("Визначення питомої теплоти плавлення"),
             .size = {550, 450},
             .storedPosition = {294, 112},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form7"));
    QWidget *c = client();
    Label2 = new TLabel(
        c, "Label2", {32, 16, 479, 58},
        QStringLiteral("Питома теплота плавлення речовини визначається за формулою "), Heading());
    Label3 = new TLabel(c, "Label3", {275, 112, 29, 37}, QStringLiteral("m"), Formula());
    Label1 = new TLabel(c, "Label1", {235, 102, 21, 37}, QStringLiteral("="), Formula());
    Label15 =
        new TLabel(c, "Label15", {192, 160, 113, 24}, QStringLiteral("Введіть дані"), Plain(20));
    Label16 = new TLabel(c, "Label16", {185, 354, 51, 29}, QStringLiteral("L ="), Quantity());
    Label17 = new TLabel(c, "Label17", {384, 360, 40, 29}, QStringLiteral("кг"), Quantity());
    Label18 = new TLabel(c, "Label18", {216, 192, 64, 29}, QStringLiteral("кДж"), Quantity());
    Label19 = new TLabel(c, "Label19", {23, 190, 57, 29}, QStringLiteral("Q ="), Quantity());
    Label20 = new TLabel(c, "Label20", {264, 248, 58, 29}, QStringLiteral("m ="), Quantity());
    Label29 = new TLabel(c, "Label29", {472, 248, 40, 29}, QStringLiteral("кг"), Quantity());
    Label34 = new TLabel(c, "Label34", {376, 336, 71, 29}, QStringLiteral("кДж "), Quantity(true));
    // The numerator of the formula. It is built with Formula(true), unlike the other letters, and
    // arrange() sets m below its bar.
    Label10 = new TLabel(c, "Label10", {265, 84, 47, 37}, QStringLiteral(" Q "), Formula(true));
    // Starts empty and receives the substance's name on a press of the compute button. The caption
    // in Label32 is fixed text and stands there from the start, with or without a name after it.
    Label9 = new TLabel(
        c, "Label9", {40, 360, 6, 20}, QString(),
        {.font = SansFont(16, FontStyle::Bold), .color = clRed, .background = clSkyBlue});
    Label32 = new TLabel(
        c, "Label32", {16, 336, 165, 16}, QStringLiteral("Можливо ця речовина"),
        {.font = SansFont(13, FontStyle::Bold), .color = clGreen, .background = clSkyBlue});
    Image1 = FrameStrip(c, "Image1", {-1, -7, 10, 457});
    Image3 = FrameStrip(c, "Image3", {-169, 433, 719, 17});
    Image2 = FrameStrip(c, "Image2", {541, -23, 9, 473});
    SpeedButton1 =
        new TSpeedButton(c, "SpeedButton1", {240, 312, 89, 33},
                         ButtonFace(PictureName::ComputeFace), QStringLiteral("Обчислити"));
    Image4 = FrameStrip(c, "Image4", {-19, -4, 570, 13});
    SpeedButton2 = new TSpeedButton(c, "SpeedButton2", {243, 397, 81, 33},
                                    ButtonFace(PictureName::BackFace), QStringLiteral("Спочатку"));
    Label14 = new TLabel(c, "Label14", {209, 100, 20, 37}, QStringLiteral("L"), Formula());
    Edit1 = new TEdit(c, "Edit1", {240, 360, 121, 21},
                      QStringLiteral("Питома теплота плавлення, кДж/кг"), true);
    Edit2 = new TEdit(c, "Edit2", {80, 200, 129, 21}, QStringLiteral("Кількість теплоти, кДж"));
    Edit3 = new TEdit(c, "Edit3", {328, 256, 129, 21}, QStringLiteral("Маса, кг"));

    // Read as one phrase, not letter by letter.
    ReadAsOnePhrase(QStringLiteral("L = Q / m"), {Label14, Label1, Label10, Label3});
    ReadAsOnePhrase(QStringLiteral("кДж/кг"), {Label34, Label17});
    // The result box tells readers the substance found, in reading order, where the
    // name's own label would be missed (it lies outside the tab order).
    DescribeBy(Edit1, {Label32, Label9});

    resultAnnouncer_ = new Announcer(c);
    connect(SpeedButton1, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
}

// L = Q / m and kJ / kg: each denominator clear below its fraction bar.
void TForm7::arrange() {
    // The designed boxes overlap, Label10 ending at 84 + 37 = 121 and Label3 starting at 112, so
    // the denominator has to be moved before the formula reads as a fraction.
    SetBelowFractionBar(Label10, {Label3});
    SetBelowFractionBar(Label34, {Label17});
}

void TForm7::SpeedButton1Click() {
    // Both values come from a single call, so the heat and the name shown belong to the same
    // input.
    const FusionHeatResult result =
        ComputeFusionHeat(Edit2->bytes().toStdString(), Edit3->bytes().toStdString());
    Edit1->showFromStart(QString::fromStdString(result.heatOfFusion));
    // Set on each press, even to an empty name, so that the name from an earlier calculation does
    // not stay beside a new number.
    Label9->setText(QString::fromStdString(result.substanceName));
    // Built from the boxes after they are filled, so the spoken text matches what is shown.
    QString said = QStringLiteral("L = %1 кДж/кг").arg(Edit1->text().trimmed());
    // Without a name the phrase ends after the unit; otherwise the caption would be spoken with
    // nothing following it. The two-argument arg() fills %1 and %2 in one pass, so a percent sign
    // in the caption cannot be taken for a placeholder.
    if (!Label9->text().isEmpty())
        said += QStringLiteral(". %1 %2").arg(Label32->text(), Label9->text());
    resultAnnouncer_->announce(said);
}

void TForm7::SpeedButton2Click() { Close(this); }
