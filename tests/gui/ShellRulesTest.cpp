// The shell's small rules: the program title, the error box text, centring, picture
// fitting and the guard.
#include <QtTest>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "shell/ErrorBox.h"
#include "shell/Guard.h"
#include "shell/ProgramTitle.h"
#include "shell/TForm.h"
#include "shell/TImage.h"

class ShellRulesTest : public QObject {
    Q_OBJECT
private slots:
    void programTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("dos name") << "C:/GAMES/PROGRAM.EXE" << "Program";
        QTest::newRow("cut at first dot") << "/usr/bin/my.tool.bin" << "my";
        QTest::newRow("no dot") << "/opt/plavlennia" << "plavlennia";
        QTest::newRow("cyrillic") << "/x/ПРОГРАМА.EXE" << "Програма";
        QTest::newRow("one letter") << "/x/q" << "q";
    }
    void programTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitleFromPath(path), title);
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Floating point division by zero" << "Floating point division by zero.";
        QTest::newRow("digit") << "Code 7" << "Code 7.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("comma comes before the stop") << "a," << "a,";
        QTest::newRow("slash comes after it") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    void centring() {
        QCOMPARE(TForm::CentredPosition({1024, 768}, {637, 470}), QPoint(193, 149));
        QCOMPARE(TForm::CentredPosition({1024, 768}, {2000, 900}), QPoint(0, 0));
        QCOMPARE(TForm::CentredPosition({3840, 1080}, {100, 101}), QPoint(1870, 489));
    }

    void pictureFitting() {
        using Fit = TImage::Fit;
        QCOMPARE(TImage::FittedSize({589, 349}, {265, 161}, Fit::Proportional), QSize(265, 157));
        QCOMPARE(TImage::FittedSize({460, 581}, {81, 97}, Fit::Stretch), QSize(81, 97));
        QCOMPARE(TImage::FittedSize({50, 40}, {265, 161}, Fit::Proportional), QSize(50, 40));
        QCOMPARE(TImage::FittedSize({300, 600}, {200, 100}, Fit::Proportional), QSize(50, 100));
        QCOMPARE(TImage::FittedSize({300, 600}, {40, 400}, Fit::Proportional), QSize(40, 80));
        QCOMPARE(TImage::FittedSize({94, 94}, {609, 417}, Fit::OwnSize), QSize(94, 94));
    }

    // A fault ends the handler at the failing step: what it did before stays done,
    // nothing after runs, the box shows the message with its stop, and the unit is clean.
    void guardStopsAtTheFault() {
        SetArithmeticMode();
        QStringList shown;
        SetErrorBoxPresenter([&](const QString &, const QString &text) { shown << text; });
        QStringList steps;
        RunGuarded([&] {
            steps << "before";
            RaiseArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
            steps << "after";
        });
        QCOMPARE(steps, QStringList{"before"});
        QCOMPARE(shown, QStringList{"Floating point division by zero."});
        QVERIFY(ArithmeticStateIsClean());
        RunGuarded([&] { steps << "next"; });
        QCOMPARE(steps, (QStringList{"before", "next"}));
        QCOMPARE(shown.size(), 1);
        SetErrorBoxPresenter({});
    }
};

QTEST_MAIN(ShellRulesTest)
#include "ShellRulesTest.moc"
