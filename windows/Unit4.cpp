// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit4.h"

#include "core/calculations.h"
#include "shell/Guard.h"
#include "shell/controls/Announcer.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/FormulaLayout.h"
#include "windows/FrameStrip.h"
#include "windows/Looks.h"
#include "windows/SubstanceList.h"

using physics::ComputeHeatQuantity;

using namespace looks;

// Builds the calculator for Q = m · L and answers its controls. The mass is typed into Edit1,
// while L comes from the substance list: a chosen row sets selectedHeat and the text of Edit3
// together. The compute button hands both values to ComputeHeatQuantity, writes the answer to
// Edit2 and announces it. selectedHeat is the only value kept between the two steps, and it holds
// 0 if the button is pressed before a choice.
TForm4::TForm4()
    : TForm({.caption = QStringLiteral("Визначення кількості теплоти"),
             .size = {551, 452},
             .storedPosition = {288, 106},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form4"));
    QWidget *c = client();
    Label2 = new TLabel(c, "Label2", {56, 16, 446, 58},
                        QStringLiteral("Кількість теплоти визначається за формулою "), Heading());
    Label9 = new TLabel(c, "Label9", {208, 112, 27, 37}, QStringLiteral("Q"), Formula());
    Label3 = new TLabel(c, "Label3", {270, 108, 29, 37}, QStringLiteral("m"), Formula());
    Label1 = new TLabel(c, "Label1", {241, 113, 21, 37}, QStringLiteral("="), Formula());
    Label15 =
        new TLabel(c, "Label15", {208, 160, 113, 24}, QStringLiteral("Введіть дані"), Plain(20));
    Label16 = new TLabel(c, "Label16", {16, 240, 58, 29}, QStringLiteral("m ="), Quantity());
    Label17 = new TLabel(c, "Label17", {224, 240, 40, 29}, QStringLiteral("кг"), Quantity());
    Label18 = new TLabel(c, "Label18", {344, 360, 64, 29}, QStringLiteral("кДж"), Quantity());
    Label19 = new TLabel(c, "Label19", {151, 358, 57, 29}, QStringLiteral("Q ="), Quantity());
    Label33 = new TLabel(c, "Label33", {300, 93, 9, 48}, QStringLiteral("."), FormulaDot());
    Label20 =
        new TLabel(c, "Label20", {344, 192, 109, 16}, QStringLiteral("Назва речовини"), Plain(13));
    // The strips are placed against the 551 by 452 size above: Image2 ends at 542 + 9 = 551 and
    // Image3 at 435 + 17 = 452. Change them together with the size.
    Image1 = FrameStrip(c, "Image1", {-1, -5, 10, 457});
    Image2 = FrameStrip(c, "Image2", {542, 0, 9, 452});
    Image3 = FrameStrip(c, "Image3", {-33, 435, 584, 17});
    SpeedButton2 = new TSpeedButton(c, "SpeedButton2", {243, 397, 81, 33},
                                    ButtonFace(PictureName::BackFace), QStringLiteral("Спочатку"));
    SpeedButton1 =
        new TSpeedButton(c, "SpeedButton1", {243, 320, 81, 33},
                         ButtonFace(PictureName::ComputeFace), QStringLiteral("Обчислити"));
    Image4 = FrameStrip(c, "Image4", {-19, -4, 570, 17});
    Label4 = new TLabel(c, "Label4", {313, 112, 20, 37}, QStringLiteral("L"), Formula());
    Label5 = new TLabel(c, "Label5", {464, 280, 40, 29}, QStringLiteral("кг"), Quantity());
    Label34 = new TLabel(c, "Label34", {456, 256, 71, 29}, QStringLiteral("кДж "), Quantity(true));
    Label6 = new TLabel(c, "Label6", {329, 266, 51, 29}, QStringLiteral("L ="), Quantity());
    Edit1 = new TEdit(c, "Edit1", {80, 248, 129, 21}, QStringLiteral("Маса, кг"));
    // Here Edit2 is the result and Edit1 the input, so the final true goes to Edit2 and to Edit3,
    // which the substance list fills.
    Edit2 =
        new TEdit(c, "Edit2", {208, 368, 129, 21}, QStringLiteral("Кількість теплоти, кДж"), true);
    Edit3 = new TEdit(c, "Edit3", {384, 268, 65, 21},
                      QStringLiteral("Питома теплота плавлення, кДж/кг"), true);
    ComboBox1 =
        new TComboBox(c, "ComboBox1", {328, 224, 145, 21}, QStringLiteral("Назва речовини"));

    RunGuarded([this] { FormCreate(); });
    // The signal carries the chosen row, so the lambda takes it and calls RunGuarded itself; the
    // button clicks below need no argument and use Guarded. Passing this as the context ends the
    // connection when the form is destroyed.
    connect(ComboBox1, &TComboBox::select, this,
            [this](int row) { RunGuarded([this, row] { ComboBox1Select(row); }); });
    // Read as one phrase, not letter by letter.
    ReadAsOnePhrase(QStringLiteral("Q = m·L"), {Label9, Label1, Label3, Label33, Label4});
    ReadAsOnePhrase(QStringLiteral("кДж/кг"), {Label34, Label5});

    resultAnnouncer_ = new Announcer(c);
    connect(SpeedButton1, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
}

// Q = m · L on one baseline, the dot raised between m and L; kJ / kg with its
// denominator clear below the bar.
void TForm4::arrange() {
    // The designed tops differ, 112 for Q, 113 for the equals sign, 108 for m and 112 for L, so
    // Label9 serves as the reference for the other three.
    AlignBaselines(Label9, {Label1, Label3, Label4});
    // Comes after the baselines are aligned, because the dot is placed by Label3 and Label4 and
    // those may just have moved.
    PlaceMultiplicationDot(Label33, Label3, Label4);
    SetBelowFractionBar(Label34, {Label5});
}

void TForm4::FormCreate() { FillWithSubstances(ComboBox1); }

// One call does both jobs: TakeSubstance updates selectedHeat for the calculation and returns the
// text to show for the row.
void TForm4::ComboBox1Select(int row) { Edit3->showFromStart(TakeSubstance(row, selectedHeat)); }

void TForm4::SpeedButton1Click() {
    // Edit3 is not read here; the heat comes from selectedHeat. If the calculation throws, Edit2
    // keeps its earlier text and nothing is announced.
    Edit2->showFromStart(
        QString::fromStdString(ComputeHeatQuantity(Edit1->bytes().toStdString(), selectedHeat)));
    resultAnnouncer_->announce(QStringLiteral("Q = %1 кДж").arg(Edit2->text().trimmed()));
}

// Only closes the window: this handler clears neither the boxes nor selectedHeat.
void TForm4::SpeedButton2Click() { Close(this); }
