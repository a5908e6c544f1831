// SPDX-License-Identifier: GPL-3.0-or-later
// The question window and the three calculators, driven as a pupil drives them.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

#include "ProgramFixture.h"
#include "core/arithmetic_mode.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TRadioButton.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"

using namespace physics;

// Drives the program through real clicks and key presses and compares what the windows then show:
// result texts, substance names, marks, focus and error messages. The question window leads to one
// of the calculators, which reads its entries when its compute button is clicked and writes a
// padded text into its result box. The windows are shared objects that keep their contents while
// hidden, so the tests depend on the restart before each run. Tests with a _data partner run once
// for each row, and expected texts include the leading spaces of the 17- or 9-character fields.
class CalculatorsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    // Qt Test calls this before every test function and again before every data row. A failed
    // QCOMPARE returns from its test at once and skips the closing calls at the end, so cleaning
    // up cannot be left to the tests themselves.
    void init() { StartWithFreshWindows(); }

    // From the problem statement to the name of the substance.
    void typicalRequest() {
        ClickOn(Form1->SpeedButton2);
        QVERIFY(Form2->isVisible());
        // A fresh question window has no mark at all. That matters because only a change of mark
        // opens a calculator, so a button marked in advance could not be chosen by clicking it.
        for (auto *radio : {Form2->RadioButton2, Form2->RadioButton5, Form2->RadioButton1})
            QVERIFY(!radio->isChecked());
        ClickOn(Form2->RadioButton5);
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form2->isVisible());
        // Activation arrives asynchronously from the window system, and
        // QApplication::focusWidget() gives the focus of the active window only. Without the wait
        // the focus checks below could run too early.
        QVERIFY(QTest::qWaitForWindowActive(Form7));
        QCOMPARE(QApplication::focusWidget(), Form7->Edit1);  // the read-only result first
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form7->Edit2);
        TypeText(Form7->Edit2, "680");
        QTest::keyClick(Form7->Edit2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form7->Edit3);
        TypeText(Form7->Edit3, "2");
        ClickOn(Form7->SpeedButton1);
        // 680 / 2 = 340, written with 2 decimals as 6 characters and padded with three spaces to
        // the field width of 9.
        QCOMPARE(Form7->Edit1->text(), QStringLiteral("   340.00"));
        QCOMPARE(Form7->Label9->text(), QStringLiteral("Лід"));
        QVERIFY(Errors().texts.isEmpty());
    }

    void heatOfFusionResults_data() {
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("name");
        // 1 / 8 = 0.125 is shown as 0.13, since the text rounds half away from zero. The nearest
        // heat in the table is mercury's 12, so even a value this close to zero gets a name.
        QTest::newRow("half away in the text") << "1"
                                               << "8"
                                               << "     0.13"
                                               << "Ртуть";
        // 125 / 2 = 62.5 becomes 62 for naming, 3 away from Олово (59) and 5 from Золото (67).
        // Rounded up to 63 it would be 4 away from both and the tie would give Золото, so this row
        // tells the two roundings apart.
        QTest::newRow("half to even when naming") << "125"
                                                  << "2"
                                                  << "    62.50"
                                                  << "Олово";
        // 63 is 4 away from both Золото (67) and Олово (59). The row that comes first in the table
        // wins, and Золото stands at index 2, Олово at 7.
        QTest::newRow("tie to the lower row") << "126"
                                              << "2"
                                              << "    63.00"
                                              << "Золото";
        // The sign is kept when naming: -340 is nearest to the smallest heat, 12, and does not
        // match Лід with its 340.
        QTest::newRow("negative") << "-680"
                                  << "2"
                                  << "  -340.00"
                                  << "Ртуть";
        // The full text 1000000.00 has 10 characters, so the 9-character field drops the last
        // decimal. The value is too far from all the rows to be named, and the label must be
        // empty.
        QTest::newRow("nothing near enough") << "1e6"
                                             << "1"
                                             << "1000000.0"
                                             << "";
    }
    void heatOfFusionResults() {
        QFETCH(QString, heat);
        QFETCH(QString, mass);
        Show(Form7);
        Retype(Form7->Edit2, heat);
        Retype(Form7->Edit3, mass);
        ClickOn(Form7->SpeedButton1);
        QTEST(Form7->Edit1->text(), "result");
        QTEST(Form7->Label9->text(), "name");
    }

    // A failing computation keeps what was on view and the next one works.
    void heatOfFusionFaultKeepsTheScreen() {
        Show(Form7);
        Retype(Form7->Edit2, "680");
        Retype(Form7->Edit3, "2");
        ClickOn(Form7->SpeedButton1);
        Retype(Form7->Edit3, "0");
        ClickOn(Form7->SpeedButton1);
        // The message box adds a full stop to the fault's own text. Comparing the whole list also
        // proves that the first, successful computation reported nothing.
        QCOMPARE(Errors().texts, QStringList{"Floating point division by zero."});
        QCOMPARE(Form7->Edit1->text(), QStringLiteral("   340.00"));
        QCOMPARE(Form7->Label9->text(), QStringLiteral("Лід"));
        QVERIFY(ArithmeticStateIsClean());
        QVERIFY(Form7->isVisible());
        // The next entries give 1 / 8, a result different from the 340.00 still on view, so the
        // check below cannot pass on a stale text.
        Retype(Form7->Edit3, "8");
        Retype(Form7->Edit2, "1");
        ClickOn(Form7->SpeedButton1);
        QCOMPARE(Form7->Edit1->text(), QStringLiteral("     0.13"));
        ClickOn(Form7->SpeedButton2);
        QVERIFY(!Form7->isVisible());
        QVERIFY(!Form2->isVisible());  // back does not reopen the question
    }

    // The question window keeps its mark; only a change of mark chooses.
    void questionWindowMarks() {
        ClickOn(Form1->SpeedButton2);
        ClickOn(Form2->RadioButton5);  // L chosen once
        Close(Form7);
        Form1->N21->trigger();
        // Closing the calculator and reopening the question from the menu leaves L marked, which
        // is the state needed to test a click on a button that is already marked.
        QVERIFY(Form2->RadioButton5->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QCOMPARE(QApplication::focusWidget(), Form2->RadioButton5);
        ClickOn(Form2->RadioButton5);  // the marked one: nothing happens
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form7->isVisible());
        ClickOn(Form2->RadioButton1);  // m
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form2->isVisible());
        Close(Form3);
    }

    void questionWindowArrowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        // From m: Up goes back to L; Down wraps round to Q.
        QTest::newRow("up") << int(Qt::Key_Up) << "Form7";
        QTest::newRow("down wraps") << int(Qt::Key_Down) << "Form4";
    }
    void questionWindowArrowKeys() {
        QFETCH(int, key);
        QFETCH(QString, opens);
        Form2->RadioButton1->setChecked(true);  // back at m, as after choosing m
        // All three calculators are closed first, so that the visibility checks below see only the
        // window the arrow key opens.
        for (TForm *w : std::initializer_list<TForm *>{Form3, Form4, Form7}) Close(w);
        Form1->N21->trigger();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(Form2->RadioButton1, Qt::Key(key));
        QVERIFY(!Form2->isVisible());
        // Checks all three windows, so the test also fails when the key opens a second calculator
        // besides the expected one.
        for (TForm *w : std::initializer_list<TForm *>{Form3, Form4, Form7})
            QCOMPARE(w->isVisible(), w->objectName() == opens);
        Close(Form4);
        Close(Form7);
    }

    void heatQuantity() {
        Show(Form4);
        QVERIFY(QTest::qWaitForWindowActive(Form4));
        QCOMPARE(QApplication::focusWidget(), Form4->Edit1);
        TypeText(Form4->Edit1, "-2");
        ClickOn(Form4->SpeedButton1);  // no substance chosen yet
        // With no substance chosen the heat is 0, and 0 x -2 is negative zero in floating point.
        // The minus sign is therefore expected, and multiplying by a missing heat is no fault,
        // unlike dividing by it in the mass window.
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("        -0.000000"));
        Retype(Form4->Edit1, "2");
        QTest::keyClick(Form4->Edit1, Qt::Key_Return);  // Enter computes nothing
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("        -0.000000"));
        Form4->ComboBox1->setFocus();
        TypeText(Form4->ComboBox1, "л");
        QCOMPARE(Form4->selectedHeat, 340);
        QCOMPARE(Form4->Edit3->text(), QStringLiteral("340"));
        ClickOn(Form4->SpeedButton1);
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("       680.000000"));
        // Another substance changes the value but not the old result.
        QTest::keyClick(Form4->ComboBox1, Qt::Key_Down);
        // The Down key moves from Лід to the next row, Мідь. The heat box follows at once, while
        // the result waits for the button and so still shows 2 x 340.
        QCOMPARE(Form4->Edit3->text(), QStringLiteral("176"));
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("       680.000000"));
        // Hidden and shown again, everything is as it was.
        ClickOn(Form4->SpeedButton2);
        Show(Form4);
        QCOMPARE(Form4->Edit1->text(), QStringLiteral("2"));
        QCOMPARE(Form4->ComboBox1->currentText(), QStringLiteral("Мідь"));
        QCOMPARE(Form4->selectedHeat, 176);
        Close(Form4);
    }

    void massFaults_data() {
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::newRow("no substance") << "1950"
                                      << "Floating point division by zero."
                                      << "";
        QTest::newRow("zero over zero") << "0"
                                        << "Invalid floating point operation."
                                        << "";
        // An empty entry reads as zero, so this is the same 0 / 0 as in the row above and not a
        // separate input error.
        QTest::newRow("empty") << ""
                               << "Invalid floating point operation."
                               << "";
        // 1e400 fits the working format but not a double, so the overflow comes from storing the
        // entry, before the division by zero is reached.
        QTest::newRow("beyond a double") << "1e400"
                                         << "Floating point overflow."
                                         << "";
        // This number is beyond even the working format and reads as infinity without a fault.
        // Infinity passes into a double unchanged, and infinity / 0 is infinity again, so a result
        // appears although no substance is chosen.
        QTest::newRow("infinity") << "1e5120"
                                  << ""
                                  << "             +Inf";
    }
    void massFaults() {
        QFETCH(QString, heat);
        QFETCH(QString, message);
        QFETCH(QString, result);
        Show(Form3);
        QCOMPARE(Form3->selectedHeat, 0);
        // Empties the result box, so that an expected empty text shows that the failed computation
        // wrote nothing there.
        Form3->Edit1->setText(QString());
        Retype(Form3->Edit2, heat);
        ClickOn(Form3->SpeedButton1);
        QCOMPARE(Errors().texts, message.isEmpty() ? QStringList{} : QStringList{message});
        // The caption is looked up only when a message is expected, because first() must not be
        // called on an empty list.
        if (!message.isEmpty())
            QCOMPARE(Errors().captions.first(), QStringLiteral("gui-calculators"));
        QCOMPARE(Form3->Edit1->text(), result);
        QVERIFY(ArithmeticStateIsClean());
    }

    void massWithSubstance() {
        Show(Form4);
        Form4->ComboBox1->setFocus();
        TypeText(Form4->ComboBox1, "м");
        QCOMPARE(Form4->selectedHeat, 176);
        Close(Form4);
        Show(Form3);
        Form3->ComboBox1->setFocus();
        TypeText(Form3->ComboBox1, "з");
        QCOMPARE(Form3->Edit3->text(), QStringLiteral("270"));
        Retype(Form3->Edit2, "1950");
        ClickOn(Form3->SpeedButton1);
        QCOMPARE(Form3->Edit1->text(), QStringLiteral("         7.222222"));
        Retype(Form3->Edit2, "1,5");  // the decimal comma: 1.5 kJ over 270 kJ/kg
        ClickOn(Form3->SpeedButton1);
        QCOMPARE(Form3->Edit1->text(), QStringLiteral("         0.005556"));
        QVERIFY(Errors().texts.isEmpty());
        QCOMPARE(Form4->selectedHeat, 176);  // each window keeps its own substance
        Close(Form3);
    }

    // The typing rule of the substance list, keystroke by keystroke.
    void substanceListTyping_data() {
        QTest::addColumn<QString>("keys");  // "\b" stands for Backspace
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selects");  // how often ComboBox1Select ran
        // The entry shows as the table writes it, whatever the case typed.
        QTest::newRow("one letter completes") << "з"
                                              << "Залізо"
                                              << "алізо" << 1 << 1;
        QTest::newRow("capital letter") << "З"
                                        << "Залізо"
                                        << "алізо" << 1 << 1;
        QTest::newRow("capitals further on") << "ЛІ"
                                             << "Лід"
                                             << "д" << 3 << 1;
        // The letter з first picks Залізо, the earliest entry beginning so, and зо then moves to
        // Золото. Each change of row runs the select handler, hence 2.
        QTest::newRow("next letter moves on") << "зо"
                                              << "Золото"
                                              << "лото" << 2 << 2;
        QTest::newRow("same row again runs nothing") << "зал"
                                                     << "Залізо"
                                                     << "ізо" << 1 << 1;
        QTest::newRow("whole entry typed") << "лід"
                                           << "Лід"
                                           << "" << 3 << 1;
        // The first letter picks Залізо and runs the handler once. The x matches nothing and drops
        // the row to -1 without another run, but the capital З from the completion stays in the
        // text.
        QTest::newRow("no entry begins so") << "зx"
                                            << "Зx"
                                            << "" << -1 << 1;
        // Backspace removes the selected completion, leaving the typed letter in its table form,
        // and must not complete it again.
        QTest::newRow("backspace forgets") << "з\b"
                                           << "З"
                                           << "" << -1 << 1;
        QTest::newRow("free text") << "qq"
                                   << "qq"
                                   << "" << -1 << 0;
    }
    void substanceListTyping() {
        QFETCH(QString, keys);
        Show(Form4);
        TComboBox *box = Form4->ComboBox1;
        box->setFocus();
        // Start empty with no row chosen: free text, then deleted.
        box->lineEdit()->clear();
        TypeText(box->lineEdit(), "q");
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        // The count below relies on this start: with a row already chosen, a letter leading to
        // that same row would not run the handler.
        QCOMPARE(box->chosenRow(), -1);
        int selects = 0;
        auto spy = connect(box, &TComboBox::select, [&] { ++selects; });
        // Keys go to the box, as they do when it has the focus.
        for (QChar c : keys) {
            if (c == u'\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                TypeText(box, QString(c));
        }
        // The lambda refers to the local counter, while the connection would last as long as the
        // box. It is cut before the checks, since a failing one returns from the test.
        disconnect(spy);
        QTEST(box->lineEdit()->text(), "text");
        QTEST(box->lineEdit()->selectedText(), "selected");
        QTEST(box->chosenRow(), "row");
        QTEST(selects, "selects");
        Close(Form4);
    }

    // The wheel turned over the closed list, on its text part or its arrow, while the
    // pupil's focus is elsewhere or in the list itself.
    void wheelChoosesNoSubstance() {
        Show(Form4);
        TComboBox *box = Form4->ComboBox1;
        box->setFocus();
        TypeText(box, QStringLiteral("л"));  // Лід
        QCOMPARE(Form4->selectedHeat, 340);
        // The list has the focus in the first pass and the entry box in the second, which is why
        // the focus check after the loop expects Edit1.
        for (bool focusInList : {true, false}) {
            if (!focusInList) Form4->Edit1->setFocus();
            for (QWidget *under :
                 {static_cast<QWidget *>(box->lineEdit()), static_cast<QWidget *>(box)}) {
                // The steps do not cancel out: each round adds up to two notches in one direction,
                // so a list that followed the wheel would not end on row 3 again.
                for (int delta : {-120, 120, -120, -120}) {
                    const QPointF at = under->rect().center();
                    QWheelEvent wheel(at, under->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(under, &wheel);
                }
            }
        }
        QCOMPARE(Form4->focusWidget(), Form4->Edit1);  // typing still goes there
        QCOMPARE(box->chosenRow(), 3);
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("Лід"));  // as the table writes it
        QCOMPARE(Form4->selectedHeat, 340);
        QCOMPARE(Form4->Edit3->text(), QStringLiteral("340"));
        Close(Form4);
    }

    void substanceListHoldsTheTable() {
        TComboBox *box = Form3->ComboBox1;
        QCOMPARE(box->count(), 16);
        QCOMPARE(box->itemText(0), QStringLiteral("Алюміній"));
        QCOMPARE(box->itemText(15), QStringLiteral("Чавун"));
        QCOMPARE(box->maxVisibleItems(), 8);
    }

    // A result longer than its box shows its beginning, where its magnitude is read;
    // an entry keeps the caret after what was typed.
    void longResultShowsItsBeginning() {
        Show(Form4);
        // 3.4e33 x 390 = 1.326e36 stays just below 2^120, about 1.329e36, where the exponent form
        // begins. The result is thus written as a full 37-digit integer; a slightly larger entry
        // would give a short text.
        Retype(Form4->Edit1, "3.4e33");
        Form4->ComboBox1->setFocus();
        Form4->ComboBox1->lineEdit()->selectAll();
        QTest::keyClick(Form4->ComboBox1, Qt::Key_Backspace);
        TypeText(Form4->ComboBox1, QStringLiteral("Алюміній"));
        QCOMPARE(Form4->selectedHeat, 390);
        Form4->Edit2->setCursorPosition(3);  // wherever the pupil left it
        ClickOn(Form4->SpeedButton1);
        QVERIFY2(Form4->Edit2->text().startsWith(QStringLiteral("1326000")),
                 qPrintable(Form4->Edit2->text()));
        // Confirms the premise of the test: if the text fitted the box, the caret position would
        // not decide which part is seen.
        QVERIFY(Form4->Edit2->fontMetrics().horizontalAdvance(Form4->Edit2->text()) >
                Form4->Edit2->width());
        QCOMPARE(Form4->Edit2->cursorPosition(), 0);
        QCOMPARE(Form4->Edit1->cursorPosition(), Form4->Edit1->text().size());
        // The same result again, after the pupil went to the end of the box.
        ClickOn(Form4->Edit2);
        QTest::keyClick(Form4->Edit2, Qt::Key_End);
        QCOMPARE(Form4->Edit2->cursorPosition(), Form4->Edit2->text().size());
        // The recomputed text equals the one already shown, so the return to the beginning must
        // not depend on the text having changed.
        ClickOn(Form4->SpeedButton1);
        QCOMPARE(Form4->Edit2->cursorPosition(), 0);
        Close(Form4);
    }
};

// Supplies a main that creates the QApplication and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CalculatorsTest)
#include "CalculatorsTest.moc"
