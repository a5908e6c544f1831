// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the screenshots of docs/ into a folder (default: the current one): the windows
// as the README shows them, the calculators with a worked example, drawn offscreen
// with the built-in faces. With --every-window, all nineteen also go to FormN.png.
//   usage: QT_QPA_PLATFORM=offscreen shots-tool [FOLDER [--every-window]]
#include <QComboBox>
#include <QDir>

#include "ProgramFixture.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit21.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

namespace {
QDir folder;

void Save(QWidget *window, const QString &name) {
    Show(qobject_cast<TForm *>(window));
    QApplication::processEvents();
    if (!window->grab().save(folder.filePath(name + QStringLiteral(".png"))))
        qFatal("cannot write %s.png", qPrintable(name));
}

void ChooseSubstance(TComboBox *list, const QString &name) {
    list->setFocus();
    TypeText(list->lineEdit(), name);
}
}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    StartProgram();
    if (argc > 2 && QByteArray(argv[2]) == "--every-window")
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm *>(w)) Save(w, w->objectName());

    Save(Form1, QStringLiteral("main"));
    Save(Form2, QStringLiteral("question"));

    TypeText(Form7->Edit2, QStringLiteral("680"));
    TypeText(Form7->Edit3, QStringLiteral("2"));
    ClickOn(Form7->SpeedButton1);
    Save(Form7, QStringLiteral("heat-of-fusion"));

    TypeText(Form4->Edit1, QStringLiteral("2"));
    ChooseSubstance(Form4->ComboBox1, QStringLiteral("Лід"));
    ClickOn(Form4->SpeedButton1);
    Save(Form4, QStringLiteral("heat-quantity"));

    TypeText(Form3->Edit2, QStringLiteral("680"));
    ChooseSubstance(Form3->ComboBox1, QStringLiteral("Лід"));
    ClickOn(Form3->SpeedButton1);
    Save(Form3, QStringLiteral("mass"));

    Save(Form9, QStringLiteral("definition"));
    Save(Form8, QStringLiteral("about"));

    Save(Form21, QStringLiteral("magic-triangle"));
    return 0;
}
