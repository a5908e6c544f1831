// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Forms.h"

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

void CreateForms() {
    UseClassicLook();  // before the first control is built, so none is drawn twice
    Form1 = new TForm1;
    SetMainForm(Form1);
    Form2 = new TForm2;
    Form4 = new TForm4;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form3 = new TForm3;
    Form9 = new TForm9;
    Form10 = new TForm10;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
    Form14 = new TForm14;
    Form15 = new TForm15;
    Form16 = new TForm16;
    Form17 = new TForm17;
    Form18 = new TForm18;
    Form19 = new TForm19;
    Form20 = new TForm20;
    Form21 = new TForm21;
}

void DestroyForms() {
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
}
