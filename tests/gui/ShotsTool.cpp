/*
 * Starts the program, shows each top-level TForm and saves a PNG of it under its object name.
 */
#include "ProgramFixture.h"
#include "windows/Unit1.h"
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StartProgram();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TForm *>(w)) {
            Show(f);
            f->grab().save("/tmp/shot-" + f->objectName() + ".png");
        }
    return 0;
}
