// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Forms.h"

#include <QFontMetricsF>

#include "shell/controls/TForm.h"
#include "shell/look/ClassicLook.h"
#include "windows/Unit1.h"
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
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

TForm1 *Form1;
TForm2 *Form2;
TForm4 *Form4;
TForm7 *Form7;
TForm8 *Form8;
TForm3 *Form3;
TForm9 *Form9;
TForm10 *Form10;
TForm11 *Form11;
TForm12 *Form12;
TForm13 *Form13;
TForm14 *Form14;
TForm15 *Form15;
TForm16 *Form16;
TForm17 *Form17;
TForm18 *Form18;
TForm19 *Form19;
TForm20 *Form20;
TForm21 *Form21;

void CreateMainForm() {
    UseClassicLook();  // before the first control is built, so none is drawn twice
    Form1 = new TForm1;
    SetMainForm(Form1);
}

namespace {
// Readies a hidden window for its first showing, so that showing it is one paint: its
// labels laid out and its letters set in place, the style's polish of it and its
// controls, and every face its controls draw with set up.
void ReadyForShowing(TForm *form) {
    form->ensureArranged();
    form->ensurePolished();
    for (const QWidget *widget : form->findChildren<QWidget *>())
        QFontMetricsF(widget->font()).ascent();
}

// Builds one window and readies it for its first showing.
template <typename Form>
std::function<void()> Build(Form *&form) {
    return [&form] {
        form = new Form;
        ReadyForShowing(form);
    };
}

template <typename Form>
void Destroy(Form *&form) {
    delete form;  // a window whose step never ran is null: nothing to do
    form = nullptr;
}
}  // namespace

// The windows are built in one fixed order, which is not their numbering: the main
// window, the question window, heat quantity, heat of fusion, about, mass, the twelve
// definitions, the magic triangle. Nothing a pupil sees depends on it but one thing: a
// window's build-time step runs as the window is built, so the heat-quantity window's
// substance list is filled before the mass window's (and a fault in filling them would
// be shown in that order). The main window alone is built before the first paint; the
// rest follow, in this order, in the loop's idle turns after it, and all at once before
// any input or handler that comes earlier (see IdlePreparation.h).
PreparationSteps OtherFormSteps() {
    return {Build(Form2),  Build(Form4),  Build(Form7),  Build(Form8),  Build(Form3),
            Build(Form9),  Build(Form10), Build(Form11), Build(Form12), Build(Form13),
            Build(Form14), Build(Form15), Build(Form16), Build(Form17), Build(Form18),
            Build(Form19), Build(Form20), Build(Form21)};
}

void CreateForms() {
    CreateMainForm();
    for (const auto &step : OtherFormSteps()) step();
}

void DestroyForms() {
    DropPreparation();  // the steps still waiting were for these windows
    // In the reverse of the build order, each global left null, so that nothing can
    // reach a destroyed window and the set can be built again (the tests do).
    Destroy(Form21);
    Destroy(Form20);
    Destroy(Form19);
    Destroy(Form18);
    Destroy(Form17);
    Destroy(Form16);
    Destroy(Form15);
    Destroy(Form14);
    Destroy(Form13);
    Destroy(Form12);
    Destroy(Form11);
    Destroy(Form10);
    Destroy(Form9);
    Destroy(Form3);
    Destroy(Form8);
    Destroy(Form7);
    Destroy(Form4);
    Destroy(Form2);
    Destroy(Form1);
}
