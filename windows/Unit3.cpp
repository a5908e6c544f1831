// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit3.h"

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

using physics::ComputeMass;

using namespace looks;

// Builds the calculator for m = Q / L and answers its controls. Choosing a row in ComboBox1 stores
// that substance's heat in selectedHeat and shows it in Edit3; the compute button passes the text
// of Edit2 with selectedHeat to ComputeMass, puts the returned text in Edit1 and has it announced.
// The calculation reads selectedHeat and not the text of Edit3, so code that changes one must
// change the other.
TForm3::TForm3()
    : TForm({.caption = QStringLiteral("Визначення маси"),
             .size = {550, 450},
             .storedPosition = {183, 116},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form3"));
    QWidget *c = client();
    Label2 = new TLabel(c, "Label2", {56, 16, 443, 58},
                        QStringLiteral("Маса тіла (рідини) визначається за формулою "), Heading());
    Label4 = new TLabel(c, "Label4", {293, 97, 20, 37}, QStringLiteral("L"), Formula());
    Label9 = new TLabel(c, "Label9", {281, 62, 47, 37}, QStringLiteral(" Q "), Formula(true));
    Label3 = new TLabel(c, "Label3", {214, 74, 29, 37}, QStringLiteral("m"), Formula());
    Label1 = new TLabel(c, "Label1", {253, 79, 21, 37}, QStringLiteral("="), Formula());
    Label15 =
        new TLabel(c, "Label15", {208, 136, 113, 24}, QStringLiteral("Введіть дані"), Plain(20));
    Label16 = new TLabel(c, "Label16", {152, 352, 58, 29}, QStringLiteral("m ="), Quantity());
    Label17 = new TLabel(c, "Label17", {352, 352, 40, 29}, QStringLiteral("кг"), Quantity());
    Label18 = new TLabel(c, "Label18", {224, 176, 64, 29}, QStringLiteral("кДж"), Quantity());
    Label19 = new TLabel(c, "Label19", {31, 174, 57, 29}, QStringLiteral("Q ="), Quantity());
    Label20 =
        new TLabel(c, "Label20", {344, 176, 109, 16}, QStringLiteral("Назва речовини"), Plain(13));
    // The frame strips start outside the window and end on its edges: Image3 begins at x = -169
    // and is 719 wide, so it ends at 550, and 433 + 17 gives the height of 450. A new window size
    // means new numbers here.
    Image1 = FrameStrip(c, "Image1", {-1, -7, 10, 457});
    Image2 = FrameStrip(c, "Image2", {541, -23, 9, 473});
    Image3 = FrameStrip(c, "Image3", {-169, 433, 719, 17});
    SpeedButton1 =
        new TSpeedButton(c, "SpeedButton1", {240, 304, 89, 33},
                         ButtonFace(PictureName::ComputeFace), QStringLiteral("Обчислити"));
    Image4 = FrameStrip(c, "Image4", {-20, -4, 570, 17});
    SpeedButton2 = new TSpeedButton(c, "SpeedButton2", {243, 397, 81, 33},
                                    ButtonFace(PictureName::BackFace), QStringLiteral("Спочатку"));
    Label10 = new TLabel(c, "Label10", {464, 264, 40, 29}, QStringLiteral("кг"), Quantity());
    Label34 = new TLabel(c, "Label34", {456, 240, 71, 29}, QStringLiteral("кДж "), Quantity(true));
    Label21 = new TLabel(c, "Label21", {337, 250, 51, 29}, QStringLiteral("L ="), Quantity());
    // The boxes this window fills itself, Edit1 and Edit3, are built with a final true; Edit2,
    // where the user types, is built without it.
    Edit1 = new TEdit(c, "Edit1", {216, 360, 129, 21}, QStringLiteral("Маса, кг"), true);
    Edit2 = new TEdit(c, "Edit2", {88, 184, 129, 21}, QStringLiteral("Кількість теплоти, кДж"));
    Edit3 = new TEdit(c, "Edit3", {392, 252, 57, 21},
                      QStringLiteral("Питома теплота плавлення, кДж/кг"), true);
    ComboBox1 =
        new TComboBox(c, "ComboBox1", {328, 208, 145, 21}, QStringLiteral("Назва речовини"));

    // Runs after ComboBox1 exists and before its signal is connected, so nothing emitted during
    // filling reaches ComboBox1Select.
    RunGuarded([this] { FormCreate(); });
    connect(ComboBox1, &TComboBox::select, this,
            [this](int row) { RunGuarded([this, row] { ComboBox1Select(row); }); });
    // Read as one phrase, not letter by letter.
    ReadAsOnePhrase(QStringLiteral("m = Q / L"), {Label3, Label1, Label9, Label4});
    ReadAsOnePhrase(QStringLiteral("кДж/кг"), {Label34, Label10});

    resultAnnouncer_ = new Announcer(c);
    connect(SpeedButton1, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
}

// m = Q / L and kJ / kg: each denominator clear below its fraction bar.
void TForm3::arrange() {
    // As designed the two boxes overlap: Label9 reaches down to 62 + 37 = 99 while Label4 starts
    // at 97. The unit overlaps too, 240 + 29 = 269 against 264.
    SetBelowFractionBar(Label9, {Label4});
    SetBelowFractionBar(Label34, {Label10});
}

void TForm3::FormCreate() { FillWithSubstances(ComboBox1); }

void TForm3::ComboBox1Select(int row) { Edit3->showFromStart(TakeSubstance(row, selectedHeat)); }

void TForm3::SpeedButton1Click() {
    // ComputeMass takes the typed text as it stands and returns text, so this window neither
    // parses nor formats numbers.
    Edit1->showFromStart(
        QString::fromStdString(ComputeMass(Edit2->bytes().toStdString(), selectedHeat)));
    // Reads the result back from Edit1, so it must follow showFromStart; trimmed() drops spaces at
    // either end from the spoken phrase.
    resultAnnouncer_->announce(QStringLiteral("m = %1 кг").arg(Edit1->text().trimmed()));
}

void TForm3::SpeedButton2Click() { Close(this); }
