// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit21.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TImage.h"
#include "shell/controls/TLabel.h"
#include "shell/look/Palette.h"
#include "shell/look/PictureCatalogue.h"
#include "shell/look/TextStyles.h"
#include "windows/FormulaLayout.h"
#include "windows/Looks.h"

namespace {
const auto bold = FontStyle::Bold;

// The explanations: window-text bold, wrapped within the designed width.
TLabel::Look Explanation() {
    return {.font = SansFont(16, bold),
            .color = clWindowText(),
            .background = clSkyBlue,
            .wordWrap = true};
}
TLabel::Look Heading() {
    return {.font = SansFont(24, bold),
            .color = clRed,
            .background = clSkyBlue,
            .wordWrap = true,
            .centred = true};
}
// The red letters that fill the gaps left in the explanations.
TLabel::Look GapLetter() {
    return {.font = SansFont(19, bold), .color = clRed, .background = clSkyBlue};
}
TLabel::Look Subscript() {
    return {.font = SansFont(19), .color = clBlue, .background = clSkyBlue};
}

int Round(qreal value) { return int(std::lround(value)); }
qreal Baseline(const TLabel *label) { return label->y() + label->baselineAt(0); }

// Sets labels left to right from the first one's left, each at its designed distance
// from the one before: the letters' widths vary from font to font, the spacing chosen
// by eye stays.
void SetLeftToRight(std::initializer_list<TLabel *> row,
                    const QHash<const TLabel *, QRect> &designed) {
    const TLabel *previous = nullptr;
    for (TLabel *label : row) {
        if (previous) {
            const QRect before = designed[previous];
            const int gap = designed[label].left() - (before.left() + before.width());
            label->move(previous->x() + previous->width() + gap, label->y());
        }
        previous = label;
    }
}

void MoveBy(std::initializer_list<TLabel *> labels, int dx, int dy) {
    for (TLabel *label : labels) label->move(label->pos() + QPoint(dx, dy));
}

// Lowers a subscript digit so that it reaches from below its letter's baseline up to
// half the letter font's small-letter height.
void SetAsSubscript(TLabel *digit, const TLabel *letter) {
    const qreal top = Baseline(letter) - QFontMetricsF(letter->look().font).xHeight() / 2;
    const QRectF ink = QFontMetricsF(digit->look().font).tightBoundingRect(digit->text());
    digit->move(digit->x(), Round(top - ink.top() - digit->baselineAt(0)));
}
}  // namespace

TForm21::TForm21()
    : TForm({.caption = QStringLiteral("Магічний трикутник"),
             .size = {777, 498},
             .storedPosition = {153, 189},
             .placement = Placement::StoredPosition,
             .border = Border::Sizeable,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form21"));
    makeScrollable({760, 440});  // refitted to the controls once they are in place
    QWidget *c = client();
    auto label = [&](const char *name, QRect box, const QString &text, const TLabel::Look &look) {
        auto *made = new TLabel(c, name, box, text, look);
        designed_.insert(made, box);
        return made;
    };
    const auto formula = looks::Formula();
    const QString es = QStringLiteral("с");  // Cyrillic, the specific heat capacity

    Image1 = new TImage(c, "Image1", {8, 48, 265, 161}, RasterPicture(PictureName::TriangleDiagram),
                        TImage::Fit::Proportional);
    Image1->setAccessibleName(QStringLiteral("Схема магічного трикутника"));
    Image1->setAccessibleDescription(
        QStringLiteral("Угорі Q; унизу m, с і (t₂ − t₁); комірку m зафарбовано"));
    Label10 =
        label("Label10", {256, 8, 270, 29}, QStringLiteral("\"Магічний трикутник\""), Heading());
    Label1 = label("Label1", {280, 48, 388, 20},
                   QStringLiteral("Це метод, що допомагає виводити формули."), Explanation());
    Label2 = label("Label2", {280, 72, 475, 60},
                   QStringLiteral("В трикутнику горизонтальна риска вважається рискою дробу, а "
                                  "вертикальна служить для розділення множників. "),
                   Explanation());
    Label3 =
        label("Label3", {280, 136, 440, 40},
              QStringLiteral("Наприклад з даної формули для      треба вивести формулу для     ."),
              Explanation());
    Label4 =
        label("Label4", {8, 232, 752, 40},
              QStringLiteral("Після знаку \"=\" знаходиться дія множення. Тому в верхній частині "
                             "трикутника ставлять величину, що стоїть зліва в формулі (Q)."),
              Explanation());
    Label5 = label("Label5", {444, 190, 11, 37}, QStringLiteral("t"), formula);
    Label6 = label("Label6", {484, 190, 11, 37}, QStringLiteral("t"), formula);
    Label7 = label("Label7", {408, 189, 18, 37}, es, formula);
    Label9 = label("Label9", {304, 192, 27, 37}, QStringLiteral("Q"), formula);
    Label8 = label("Label8", {496, 202, 10, 24}, QStringLiteral("1"), Subscript());
    Label11 = label("Label11", {458, 205, 10, 24}, QStringLiteral("2"), Subscript());
    Label12 = label("Label12", {366, 188, 29, 37}, QStringLiteral("m"), formula);
    Label13 = label("Label13", {337, 193, 21, 37}, QStringLiteral("="), formula);
    Label14 = label("Label14", {431, 188, 13, 37}, QStringLiteral("("), formula);
    Label15 = label("Label15", {471, 188, 12, 37}, QStringLiteral("-"), formula);
    Label16 = label("Label16", {511, 188, 13, 37}, QStringLiteral(")"), formula);
    Label33 = label("Label33", {396, 173, 9, 48}, QStringLiteral("."), looks::FormulaDot());
    Label17 = label("Label17", {398, 154, 18, 24}, QStringLiteral("m"), GapLetter());
    Label18 = label("Label18", {568, 133, 17, 24}, QStringLiteral("Q"), GapLetter());
    Label19 = label("Label19", {8, 272, 727, 60},
                    QStringLiteral("Нижню частину трикутника спочатку розділяють вертикальними "
                                   "рисками на стільки частин, скільки множників (в даному випадку "
                                   "на три), а потім заповнюють утворені комірки множниками (див. "
                                   "малюнок зверху)."),
                    Explanation());
    Label20 = label("Label20", {8, 336, 745, 40},
                    QStringLiteral("Закриваючи в трикутнику потрібну величину, отримують вираз, "
                                   "якому вона дорівнює в формулі. "),
                    Explanation());
    Label21 = label("Label21", {8, 376, 285, 20},
                    QStringLiteral("Отже для      буде така формула:"), Explanation());
    Label22 = label("Label22", {98, 372, 18, 24}, QStringLiteral("m"), GapLetter());
    Label23 = label("Label23", {434, 403, 11, 37}, QStringLiteral("t"), formula);
    Label24 = label("Label24", {474, 402, 11, 37}, QStringLiteral("t"), formula);
    Label25 = label("Label25", {397, 401, 18, 37}, es, formula);
    Label26 =
        label("Label26", {393, 366, 117, 37}, QStringLiteral("    Q     "), looks::Formula(true));
    Label27 = label("Label27", {486, 415, 10, 24}, QStringLiteral("1"), Subscript());
    Label28 = label("Label28", {326, 378, 29, 37}, QStringLiteral("m"), formula);
    Label29 = label("Label29", {365, 383, 21, 37}, QStringLiteral("="), formula);
    Label30 = label("Label30", {421, 401, 13, 37}, QStringLiteral("("), formula);
    Label31 = label("Label31", {461, 401, 12, 37}, QStringLiteral("-"), formula);
    Label32 = label("Label32", {501, 401, 13, 37}, QStringLiteral(")"), formula);
    // Against Label23 as Label11 stands against Label5.
    Subscript2 = label("", {434 + 14, 403 + 15, 10, 24}, QStringLiteral("2"), Subscript());

    // Readers hear each formula as one phrase, and the sentences with their letters.
    ReadAsOnePhrase(QStringLiteral("Q = m·с(t₂ − t₁)"),
                    {Label9, Label13, Label12, Label33, Label7, Label14, Label5, Label11, Label15,
                     Label6, Label8, Label16});
    ReadAsOnePhrase(QStringLiteral("Наприклад з даної формули для Q треба вивести формулу для m."),
                    {Label3, Label18, Label17});
    // The lead-in and the formula it introduces are one sentence: the formula stands a
    // little higher than the lead-in's line, and a reader going by lines would read it
    // first.
    ReadAsOnePhrase(QStringLiteral("Отже для m буде така формула: m = Q / с(t₂ − t₁)"),
                    {Label21, Label22, Label28, Label29, Label26, Label25, Label30, Label23,
                     Subscript2, Label31, Label24, Label27, Label32});
}

void TForm21::arrange() {
    setLettersIntoGaps();
    setFirstFormula();
    setSecondFormula();
    fitScrolledArea();
}

// Q and m go into the two gaps of Label3, in that order, and m into the gap of Label21.
void TForm21::setLettersIntoGaps() {
    SetLettersIntoGaps(Label3, {Label18, Label17});
    SetLettersIntoGaps(Label21, {Label22});
}

// Q = m·с(t₂ − t₁) on the baseline of its Q, which keeps its designed place.
void TForm21::setFirstFormula() {
    SetLeftToRight({Label9, Label13, Label12, Label33, Label7, Label14, Label5, Label11, Label15,
                    Label6, Label8, Label16},
                   designed_);
    AlignBaselines(Label9, {Label13, Label12, Label7, Label14, Label5, Label15, Label6, Label16});
    SetAsSubscript(Label11, Label5);
    SetAsSubscript(Label8, Label6);
    PlaceMultiplicationDot(Label33, Label12, Label7);
}

// m = Q / с(t₂ − t₁): the numerator keeps its designed top, and its underline is the
// fraction bar. The denominator is centred under the bar, its box just below the
// numerator's so that it does not cover the bar; m and = stand with the middle of the
// equals sign on the bar.
void TForm21::setSecondFormula() {
    SetLeftToRight({Label28, Label29, Label26}, designed_);
    SetLeftToRight({Label25, Label30, Label23, Subscript2, Label31, Label24, Label27, Label32},
                   designed_);
    const int denominatorWidth = Label32->geometry().right() + 1 - Label25->x();
    const int dx = Label26->x() + (Label26->width() - denominatorWidth) / 2 - Label25->x();
    const int dy = Label26->geometry().bottom() + 1 - Label25->y();
    MoveBy({Label25, Label30, Label23, Subscript2, Label31, Label24, Label27, Label32}, dx, dy);
    AlignBaselines(Label25, {Label30, Label23, Label31, Label24, Label32});
    SetAsSubscript(Subscript2, Label23);
    SetAsSubscript(Label27, Label24);

    SetBelowFractionBar(
        Label26, {Label25, Label30, Label23, Subscript2, Label31, Label24, Label27, Label32});
    const qreal barMiddle = Label26->y() + Label26->underlineRect(0).center().y();
    const QRectF equals = QFontMetricsF(Label29->look().font).tightBoundingRect(Label29->text());
    Label29->move(Label29->x(), Round(barMiddle - equals.center().y() - Label29->baselineAt(0)));
    AlignBaselines(Label29, {Label28});
}

// The scrolled area reaches as far as the controls do once they are sized and set.
void TForm21::fitScrolledArea() {
    const QRect covered = client()->childrenRect();
    client()->setFixedSize(covered.right() + 1, covered.bottom() + 1);
}
