// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nineteen windows of the program, built once at start-up and kept to the end.
#include "shell/IdlePreparation.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;
class TForm19;
class TForm20;
class TForm21;

extern TForm1 *Form1;  // main window
extern TForm2 *Form2;  // question
extern TForm4 *Form4;  // heat quantity
extern TForm7 *Form7;  // heat of fusion
extern TForm8 *Form8;  // about
extern TForm3 *Form3;  // mass
extern TForm9 *Form9;  // definitions ...
extern TForm10 *Form10;
extern TForm11 *Form11;
extern TForm12 *Form12;
extern TForm13 *Form13;
extern TForm14 *Form14;
extern TForm15 *Form15;
extern TForm16 *Form16;
extern TForm17 *Form17;
extern TForm18 *Form18;
extern TForm19 *Form19;
extern TForm20 *Form20;  // ... definitions
extern TForm21 *Form21;  // magic triangle

// Builds the main window, hidden.
void CreateMainForm();
// The other eighteen windows, one step each in their fixed order: each built, hidden,
// and made ready for its first showing (its text laid out, its faces set up).
PreparationSteps OtherFormSteps();
// Builds all windows at once, hidden, in their fixed order; the first is the main window.
void CreateForms();
// Destroys them all at the end of the program.
void DestroyForms();
