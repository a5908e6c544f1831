// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit2.h"

#include "shell/Guard.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TRadioButton.h"
#include "shell/look/Palette.h"
#include "shell/look/TextStyles.h"
#include "windows/Forms.h"
#include "windows/FrameStrip.h"
#include "windows/Looks.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"

namespace {
// The letters Q, m and L look here as they do in the shared formula style, so a change in
// looks::Formula reaches them too.
TLabel::Look Letter() { return looks::Formula(); }
// Wrapping and automatic sizing exclude each other here. A wrapped answer keeps its designed box,
// so Label12 breaks its lines within 412 pixels, while the one-line Label10 takes its size from
// its text.
TLabel::Look Answer(bool wrapped) {
    return {.font = SansFont(24),
            .color = clWindowText(),
            .background = clSkyBlue,
            .wordWrap = wrapped,
            .autoSize = !wrapped};
}
}  // namespace

// Each choice is a small radio button with a formula letter and an answer label beside it. This
// window does not override arrange(), so the boxes given here are not reworked by measuring as
// those of the main window are.
TForm2::TForm2()
    : TForm({.caption = QStringLiteral("Питання"),
             .size = {545, 450},
             .storedPosition = {238, 224},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form2"));
    QWidget *c = client();
    Label1 = new TLabel(c, "Label1", {96, 33, 382, 37}, QStringLiteral("Що вам необхідно знайти? "),
                        {.font = SansFont(33), .color = clRed, .background = clSkyBlue});
    Label9 = new TLabel(c, "Label9", {55, 102, 27, 37}, QStringLiteral("Q"), Letter());
    Label3 = new TLabel(c, "Label3", {57, 226, 29, 37}, QStringLiteral("m"), Letter());
    Label10 = new TLabel(c, "Label10", {96, 232, 262, 29},
                         QStringLiteral("Масу тіла (або рідини) "), Answer(false));
    Label12 = new TLabel(c, "Label12", {88, 79, 412, 116},
                         QStringLiteral("Кількість теплоти, що потрібна для плавлення твердого "
                                        "тіла (або, що виділяється під час кристалізації рідини)"),
                         Answer(true));
    Label13 = new TLabel(c, "Label13", {92, 311, 249, 58},
                         QStringLiteral("Питому теплоту плавлення речовини"), Answer(true));
    Image1 =
        new TImage(c, "Image1", {344, 184, 177, 225}, ::QuestionPicture(), TImage::Fit::Stretch);
    // The snowman is content, so it gets a name and a description for screen readers, whereas the
    // frame strips below are hidden from them.
    Image1->setAccessibleName(QStringLiteral("Сніговик"));
    Image1->setAccessibleDescription(
        QStringLiteral("Сніговик із трьох снігових куль, з каструлею замість капелюха"));
    // The strips are cut off at the form's edges: Image6 starts at y -4 and is 21 high, so 17 rows
    // show, and Image4 ends at 536 + 9 = 545, the form's width.
    Image3 = FrameStrip(c, "Image3", {-1, -7, 10, 457});
    Image4 = FrameStrip(c, "Image4", {536, -23, 9, 473});
    Image5 = FrameStrip(c, "Image5", {-174, 433, 719, 17});
    Image6 = FrameStrip(c, "Image6", {-25, -4, 570, 21});
    Label2 = new TLabel(c, "Label2", {65, 320, 20, 37}, QStringLiteral("L"), Letter());
    // A box 17 pixels wide has no room for the caption, so the visible wording is in the labels
    // beside the button.
    RadioButton2 = new TRadioButton(c, "RadioButton2", {35, 111, 17, 17},
                                    QStringLiteral("Знайти кількість теплоти Q"));
    RadioButton5 = new TRadioButton(c, "RadioButton5", {43, 328, 17, 16},
                                    QStringLiteral("Знайти питому теплоту плавлення L"));
    RadioButton1 =
        new TRadioButton(c, "RadioButton1", {40, 240, 17, 17}, QStringLiteral("Знайти масу m"));
    TRadioButton::MakeGroup({RadioButton2, RadioButton5, RadioButton1});

    connect(RadioButton2, &TRadioButton::chosen, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton1, &TRadioButton::chosen, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton5, &TRadioButton::chosen, this, Guarded([this] { RadioButton5Click(); }));
}

// Q leads to the heat-quantity window. In all three handlers the calculator is shown before this
// window closes. Form4, Form3 and Form7 are built after this window, so they are read here, at the
// time of the choice, and not in the constructor.
void TForm2::RadioButton2Click() {
    Show(Form4);
    Close(this);
}

// m leads to the mass window.
void TForm2::RadioButton1Click() {
    Show(Form3);
    Close(this);
}

// L leads to the heat-of-fusion window.
void TForm2::RadioButton5Click() {
    Show(Form7);
    Close(this);
}
