// SPDX-License-Identifier: GPL-3.0-or-later
// The program: start-up builds the nineteen windows, hidden, in their order; then the
// main window is shown and the event loop runs until it is closed.
#include <QApplication>

#include "shell/StartUp.h"
#include "shell/desktop/DisplayPlatform.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

int main(int argc, char *argv[]) {
    ChooseDisplayPlatform();
    QApplication app(argc, argv);
    StartUp(CreateForms);
    Show(Form1);
    const int status = QApplication::exec();
    DestroyForms();
    return status;
}
