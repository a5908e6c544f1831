// SPDX-License-Identifier: GPL-3.0-or-later
// The program: start-up builds the main window and shows it; once it has been painted,
// the other eighteen windows are built, hidden, in their order, while the event loop
// waits for the pupil (who can reach none of them before they are whole). The loop runs
// until the main window is closed.
#include <QApplication>

#include "shell/StartUp.h"
#include "shell/desktop/DisplayPlatform.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

int main(int argc, char *argv[]) {
    ChooseDisplayPlatform();
    QApplication app(argc, argv);
    StartUp(CreateMainForm);
    Show(Form1);
    PrepareAfterFirstPaint(Form1, OtherFormSteps());
    const int status = QApplication::exec();
    DestroyForms();
    return status;
}
