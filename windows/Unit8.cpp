// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit8.h"

#include "shell/Guard.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TPanel.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/look/Palette.h"
#include "shell/look/PictureCatalogue.h"
#include "shell/look/TextStyles.h"

namespace {
// A line of the card: opaque on the panel's colour, sized to its text.
TLabel::Look OnCard(QFont font, QColor color, bool wordWrap = false) {
    // The background is the same colour that Panel2 is given, so a label's box does not show
    // against the card. Change both together. Centring is not set here, so a line that needs it
    // must spell out its own look.
    return {.font = font, .color = color, .background = clHighlightText(), .wordWrap = wordWrap};
}
}  // namespace

// Builds the about window in two layers: the OK button sits on the client area, while the picture
// and the text lines are children of Panel2. The window takes no input and computes nothing; its
// one action is the button, which closes it.
TForm8::TForm8()
    : TForm({.caption = QStringLiteral("Про програму"),
             .size = {316, 253},
             .storedPosition = {250, 152},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form8"));
    const auto bold = FontStyle::Bold;
    SpeedButton1 = new TSpeedButton(client(), "SpeedButton1", {112, 205, 89, 33},
                                    ButtonFace(PictureName::OkFace), QStringLiteral("OK"));
    // The card ends at 8 + 193 = 201 and the button starts at 205, which leaves a gap of 4. A
    // taller card needs the button moved down and the window made higher.
    Panel2 = new TPanel(client(), "Panel2", {8, 8, 297, 193}, clHighlightText());

    // Positions below count from the panel's corner, not the window's: the picture at 8, 8 appears
    // at 16, 16 in the client area.
    QWidget *p = Panel2;
    Image1 = new TImage(p, "Image1", {8, 8, 81, 97}, RasterPicture(PictureName::AboutPicture),
                        TImage::Fit::Stretch);
    // A picture has no text of its own, so a screen reader needs this name to say what it shows.
    Image1->setAccessibleName(QStringLiteral("Портрет автора"));
    // Written out in full instead of using OnCard because this line is centred.
    Label6 = new TLabel(p, "Label6", {96, 5, 189, 32}, QStringLiteral("Зелвара"),
                        {.font = SansFont(13, bold),
                         .color = clWindowText(),
                         .background = clHighlightText(),
                         .wordWrap = true,
                         .centred = true});
    Label7 = new TLabel(p, "Label7", {144, 40, 53, 13}, QStringLiteral("Version 2.0"),
                        OnCard(WindowDefaultFont(), clWindowText()));
    Label8 = new TLabel(p, "Label8", {103, 77, 162, 20}, QStringLiteral("і кристалізація"),
                        OnCard(SansFont(16, bold), clNavy, true));
    Comments = new TLabel(p, "Comments", {72, 167, 167, 13},
                          QStringLiteral("Вільне програмне забезпечення"),
                          OnCard(WindowDefaultFont(), clWindowText()));
    // The first line of the title although it is created after the second: it stands at y = 56 and
    // Label8 at 77. The phrase below therefore lists Label9 first.
    Label9 = new TLabel(p, "Label9", {128, 56, 102, 20}, QStringLiteral("Плавлення"),
                        OnCard(SansFont(16, bold), clNavy, true));
    Label10 = new TLabel(p, "Label10", {28, 132, 228, 13},
                         QStringLiteral("Обчислює Q, m або L і називає речовину"),
                         OnCard(SansFont(11), clTeal));
    Label11 = new TLabel(p, "Label11", {39, 145, 209, 13},
                         QStringLiteral("Дванадцять означень і магічний трикутник"),
                         OnCard(SansFont(11), clTeal));
    Label12 = new TLabel(p, "Label12", {131, 96, 102, 16}, QStringLiteral("Формула Q = m · L"),
                         OnCard(SansFont(13), clRed));
    Label13 = new TLabel(p, "Label13", {123, 113, 117, 16}, QStringLiteral("Навчальна програма"),
                         OnCard(SansFont(13), clBlue));
    // The title's two lines are one phrase.
    ReadAsOnePhrase(QStringLiteral("Плавлення і кристалізація"), {Label9, Label8});

    connect(SpeedButton1, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
}

void TForm8::SpeedButton1Click() { Close(this); }
