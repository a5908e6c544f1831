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
}  // namespace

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
    delete Form21;
    delete Form20;
    delete Form19;
    delete Form18;
    delete Form17;
    delete Form16;
    delete Form15;
    delete Form14;
    delete Form13;
    delete Form12;
    delete Form11;
    delete Form10;
    delete Form9;
    delete Form3;
    delete Form8;
    delete Form7;
    delete Form4;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form3 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form15 = nullptr;
    Form16 = nullptr;
    Form17 = nullptr;
    Form18 = nullptr;
    Form19 = nullptr;
    Form20 = nullptr;
    Form21 = nullptr;
}
