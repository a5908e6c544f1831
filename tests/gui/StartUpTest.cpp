// SPDX-License-Identifier: GPL-3.0-or-later
// The start as the program makes it: the main window first, the other windows built
// and readied after its first paint while the loop is idle. Whatever the pupil (or a
// screen reader) does at the very first moment finds every window whole, and a window
// shown for the first time has nothing left to lay out.
#include <QAction>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/IdlePreparation.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {
// The program's own start: main window built and shown, the rest left to idle time.
void StartAsTheProgramDoes() {
    if (Form1) DestroyForms();
    Errors().clear();
    CreateMainForm();
    Show(Form1);
    PrepareAfterFirstPaint(Form1, OtherFormSteps());
}

QList<TForm *> Windows() {
    QList<TForm *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TForm *>(w)) forms << form;
    return forms;
}

// Every window built once, with its controls, and the substance lists full.
void VerifyEveryWindowWhole() {
    QVERIFY(!PreparationWaiting());
    const QList<TForm *> forms = Windows();
    QStringList names;
    for (const TForm *form : forms) names << form->objectName();
    names.sort();
    names.removeDuplicates();
    QCOMPARE(forms.size(), 19);
    QCOMPARE(names.size(), 19);
    QCOMPARE(Form4->ComboBox1->count(), 16);
    QCOMPARE(Form3->ComboBox1->count(), 16);
    QVERIFY(Errors().texts.isEmpty());
}

QList<QRect> LabelBoxes(const TForm *form) {
    QList<QRect> boxes;
    for (const TLabel *label : form->findChildren<TLabel *>()) boxes << label->geometry();
    return boxes;
}
}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { RecordErrors(); }
    void init() { StartAsTheProgramDoes(); }
    void cleanupTestCase() { DestroyForms(); }

    // Input that comes before the main window's first paint was even handled: a click on
    // the continue button, or a screen reader's action on a menu item (no input event).
    void theFirstInputFindsEveryWindowWhole_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the continue button") << "click";
        QTest::newRow("reader's action on a menu item") << "action";
    }
    void theFirstInputFindsEveryWindowWhole() {
        QFETCH(QString, how);
        QVERIFY(PreparationWaiting());  // nothing but the main window exists yet
        if (how == "click")
            ClickOn(Form1->SpeedButton2);
        else
            Form1->findChild<QAction *>("N21")->trigger();
        VerifyEveryWindowWhole();
        QVERIFY(Form2->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QCOMPARE(QApplication::activeWindow(), Form2);
    }

    // Input that leads to no handler (a key the main window ignores) finishes them too,
    // before it is handled: the pupil's next step may need any window.
    void inputWithoutHandlerFinishesFirst() {
        QVERIFY(PreparationWaiting());
        QTest::keyClick(Form1, Qt::Key_Tab);
        VerifyEveryWindowWhole();
    }

    // Without any input, the loop's idle turns after the first paint build them all.
    void idleTurnsBuildEveryWindow() {
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_VERIFY(!PreparationWaiting());
        VerifyEveryWindowWhole();
        for (const TForm *form : Windows())
            if (form != Form1) QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
    }

    // Readied ahead: a window's first showing moves none of its labels (they were laid
    // out and their letters set in place before it).
    void firstShowingLaysNothingOut() {
        QTRY_VERIFY(!PreparationWaiting());
        for (TForm *form : Windows()) {
            if (form == Form1) continue;
            const QList<QRect> before = LabelBoxes(form);
            Show(form);
            QCOMPARE(LabelBoxes(form), before);
            Close(form);
        }
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
