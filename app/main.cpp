// Start-up: the arithmetic mode first, then the nineteen windows, hidden, in their
// order; then the main window is shown and the event loop runs until it is closed.
#include <QApplication>

#include "core/arithmetic_mode.h"
#include "shell/Accessibility.h"
#include "shell/TextStyles.h"
#include "shell/accessible/ReaderInterfaces.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

int main(int argc, char *argv[]) {
    SetArithmeticMode();
    InstallAccessibility();
    QApplication app(argc, argv);
    InstallReaderInterfaces();  // after the application: asked before the toolkit's own
    QApplication::setQuitOnLastWindowClosed(false);  // only the main window ends the program
    RegisterFonts();
    CreateForms();
    Show(Form1);
    const int status = QApplication::exec();
    DestroyForms();
    return status;
}
