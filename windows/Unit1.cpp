// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit1.h"

#include <QMenu>
#include <QMenuBar>

#include "shell/Guard.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/look/Palette.h"
#include "shell/look/TextStyles.h"
#include "windows/Forms.h"
#include "windows/FormulaLayout.h"
#include "windows/FrameStrip.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit12.h"
#include "windows/Unit13.h"
#include "windows/Unit14.h"
#include "windows/Unit15.h"
#include "windows/Unit16.h"
#include "windows/Unit17.h"
#include "windows/Unit18.h"
#include "windows/Unit19.h"
#include "windows/Unit2.h"
#include "windows/Unit20.h"
#include "windows/Unit21.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

namespace {
// The three runs of six blanks are the gaps that arrange() fills with m, L and Q.
// SetLettersIntoGaps counts a run of three or more blanks as a gap, so the double blank after the
// first comma is passed over. An edit of this text has to keep three such runs in this order, and
// the phrase given to ReadAsOnePhrase has to follow it.
const QString kStatement = QStringLiteral(
    "Тіло (або рідина) масою      ,  що має питому теплоту плавлення      , плавиться (або "
    "кристалізується). Кількість теплоти, що потрібна для плавлення твердого тіла (або, що "
    "виділяється під час кристалізації рідини) дорівнює      .");

// Style of the letters laid over other controls. With opaque off, a letter's box, larger than its
// glyph, does not paint over the sentence or the texture around it.
TLabel::Look Transparent(QFont font, QColor color) {
    return {.font = font, .color = color, .opaque = false};
}
}  // namespace

// Builds the controls from back to front, since Qt stacks a later sibling above an earlier one:
// strips, then texture, then statement, then letters. A texture made after the statement would
// cover it.
TForm1::TForm1()
    : TForm({.caption = QStringLiteral("Зелвара"),
             .size = {631, 432},
             .storedPosition = {247, 110},
             .placement = Placement::Centred,
             .border = Border::Main,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form1"));
    buildMenu();
    QWidget *c = client();
    const auto bold = FontStyle::Bold, boldItalic = FontStyle::BoldItalic;

    // The strips run past the form's edges, and only the part inside shows. Image2 starts at -1
    // and is 10 wide, so it fills x 0 to 8, and the texture begins at 9. Image4 starts at y 415
    // and is 17 high, ending exactly at the form's height of 432.
    Image2 = FrameStrip(c, "Image2", {-1, -25, 10, 457});
    Image3 = FrameStrip(c, "Image3", {618, -41, 15, 473});
    Image4 = FrameStrip(c, "Image4", {-84, 415, 719, 17});
    Image1 = new TImage(c, "Image1", {9, 0, 609, 417},
                        RasterPicture(PictureName::BackgroundTexture), TImage::Fit::Stretch);
    HideFromReader(Image1);  // a texture behind the statement
    Label2 = new TLabel(c, "Label2", {33, 113, 552, 200}, kStatement,
                        {.font = SansFont(24, bold),
                         .color = clFuchsia,
                         .opaque = false,
                         .wordWrap = true,
                         .autoSize = false});
    // The positions of Label1, Label6 and Label7 are only starting places, because arrange() moves
    // them into the gaps. Label5 is in no gap and keeps its place.
    Label1 = new TLabel(c, "Label1", {342, 106, 48, 57}, QStringLiteral("m"),
                        Transparent(SansFont(37, boldItalic), clMaroon));
    Label6 = new TLabel(c, "Label6", {255, 245, 48, 57}, QStringLiteral("Q"),
                        Transparent(SansFont(40, boldItalic), clPurple));
    Label7 = new TLabel(c, "Label7", {287, 134, 40, 57}, QStringLiteral("L"),
                        Transparent(SansFont(37, boldItalic), clYellow));
    Label5 = new TLabel(c, "Label5", {225, 49, 177, 57}, QStringLiteral("Задача "),
                        Transparent(SansFont(48, boldItalic), clRed));
    SpeedButton2 =
        new TSpeedButton(c, "SpeedButton2", {179, 341, 81, 33},
                         ButtonFace(PictureName::ContinueFace), QStringLiteral("Продовжити"));
    SpeedButton1 = new TSpeedButton(c, "SpeedButton1", {419, 341, 81, 33},
                                    ButtonFace(PictureName::ExitFace), QStringLiteral("Вихід"));

    // Readers hear the statement with its letters in their places.
    ReadAsOnePhrase(QStringLiteral("Тіло (або рідина) масою m, що має питому теплоту плавлення L, "
                                   "плавиться (або кристалізується). Кількість теплоти, що "
                                   "потрібна для плавлення твердого тіла (або, що виділяється під "
                                   "час кристалізації рідини) дорівнює Q."),
                    {Label2, Label1, Label7, Label6});

    connect(SpeedButton2, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &TSpeedButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
}

// Menus and items appear in the order of the calls below, not in that of the numbers in their
// names.
void TForm1::buildMenu() {
    MainMenu1 = addMenuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto menu = [this](const char *name, const QString &title) {
        QMenu *m = MainMenu1->addMenu(title);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // The handler is a generic parameter because each lambda has its own type, and only some of
    // them capture this.
    auto item = [this](QMenu *m, const char *name, const QString &title, auto handler) {
        QAction *a = m->addAction(title);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, Guarded(handler));
        return a;
    };
    N1 = menu("N1", QStringLiteral("Файл"));
    // The lambdas read the global window pointers when the item is triggered, not when it is
    // connected. This matters because CreateMainForm builds this window first, while the other
    // globals are still null. Copying a pointer such as Form2 here would keep that null.
    N21 = item(N1, "N21", QStringLiteral("Запустити"), [] { Show(Form2); });
    N6 = item(N1, "N6", QStringLiteral("Вихід"), [this] { Close(this); });
    N4 = menu("N4", QStringLiteral("Види теплообміну"));
    // Item numbers and form numbers are unrelated: N5 opens Form17 and N10 opens Form12. The
    // caption is what ties an item to its window. These four items and the eight of the next menu
    // cover the twelve definition windows, Form9 to Form20.
    N5 = item(N4, "N5", QStringLiteral("Теплообмін"), [] { Show(Form17); });
    N14 = item(N4, "N14", QStringLiteral("Теплопровідність"), [] { Show(Form18); });
    N15 = item(N4, "N15", QStringLiteral("Конвекція"), [] { Show(Form19); });
    N16 = item(N4, "N16", QStringLiteral("Променевий теплообмін"), [] { Show(Form20); });
    N2 = menu("N2", QStringLiteral("Теплові процеси"));
    N17 = item(N2, "N17", QStringLiteral("Кількість теплоти"), [] { Show(Form9); });
    N7 = item(N2, "N7", QStringLiteral("Нагрівання"), [] { Show(Form10); });
    N8 = item(N2, "N8", QStringLiteral("Охолодження"), [] { Show(Form11); });
    N10 = item(N2, "N10", QStringLiteral("Плавлення"), [] { Show(Form12); });
    N9 = item(N2, "N9", QStringLiteral("Тверднення"), [] { Show(Form13); });
    N11 = item(N2, "N11", QStringLiteral("Пароутворення"), [] { Show(Form14); });
    N12 = item(N2, "N12", QStringLiteral("Конденсація"), [] { Show(Form15); });
    N13 = item(N2, "N13", QStringLiteral("Горіння"), [] { Show(Form16); });
    N3 = menu("N3", QStringLiteral("Довідка"));
    N18 = item(N3, "N18", QStringLiteral("\"Магічний трикутник\""), [] { Show(Form21); });
    N20 = item(N3, "N20", QStringLiteral("Про програму"), [] { Show(Form8); });
}

// The big letters m, L and Q stand in the three gaps of the statement, in that order.
void TForm1::arrange() { SetLettersIntoGaps(Label2, {Label1, Label7, Label6}); }

// Does the same as menu item N21. The three calculators have no menu item of their own and are
// reached through this question window.
void TForm1::SpeedButton2Click() { Show(Form2); }

// Does the same as menu item N6.
void TForm1::SpeedButton1Click() { Close(this); }
