// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation through the real windows: what each button and menu item shows, where a
// window stands at its first showing and later, and how the program ends.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TSpeedButton.h"
#include "windows/Unit1.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit9.h"

namespace {
QList<QWidget *> VisibleWindows() {
    QList<QWidget *> visible;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<TForm *>(w)) visible << w;
    return visible;
}
}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    void init() { StartWithFreshWindows(); }

    void allWindowsBuiltOnceAndHidden() {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm *>(w)) names << w->objectName();
        QCOMPARE(names.size(), 19);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 19);
        QCOMPARE(VisibleWindows(), QList<QWidget *>{Form1});
    }

    void mainWindowSizeAndCaption() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Зелвара"));
        QCOMPARE(Form1->client()->size(), QSize(631, 432));
        QCOMPARE(Form1->client()->y(), Form1->MainMenu1->height());
    }

    void menuItemsShowTheirWindows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        const char *rows[][3] = {
            {"N5", "Form17", "Теплообмін"},          {"N14", "Form18", "Теплопровідність"},
            {"N15", "Form19", "Конвекція"},          {"N16", "Form20", "Променевий теплообмін"},
            {"N17", "Form9", "Кількість теплоти"},   {"N7", "Form10", "Нагрівання"},
            {"N8", "Form11", "Охолодження"},         {"N10", "Form12", "Плавлення"},
            {"N9", "Form13", "Тверднення"},          {"N11", "Form14", "Пароутворення"},
            {"N12", "Form15", "Конденсація"},        {"N13", "Form16", "Горіння"},
            {"N18", "Form21", "Магічний трикутник"}, {"N20", "Form8", "Про програму"},
        };
        QTest::newRow("N21") << "N21"
                             << "Form2" << QStringLiteral("Питання");
        for (auto &row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << QString::fromUtf8(row[2]);
    }
    void menuItemsShowTheirWindows() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        auto *action = Form1->findChild<QAction *>(item);
        QVERIFY(action);
        // Every item but these two bears the caption of the window it opens.
        if (item == "N18")
            QCOMPARE(action->text(), "\"" + caption + "\"");
        else if (item != "N21")
            QCOMPARE(action->text(), caption);
        QVERIFY(!action->text().contains('&'));  // no accelerators
        QWidget *target = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window) target = w;
        QVERIFY(target && !target->isVisible());
        action->trigger();
        QVERIFY(target->isVisible());
        QCOMPARE(target->windowTitle(), caption);
        QVERIFY(Form1->isVisible());
        static_cast<TForm *>(target)->close();
        QVERIFY(!target->isVisible());
    }

    void continueButtonShowsTheQuestionOnce() {
        ClickOn(Form1->SpeedButton2);
        QVERIFY(Form2->isVisible());
        const QPoint placed = Form2->pos();
        Form2->move(placed + QPoint(30, 20));  // the pupil drags it away
        Form1->N21->trigger();                 // showing it again only raises it
        QCOMPARE(Form2->pos(), placed + QPoint(30, 20));
        Close(Form2);
        QVERIFY(!Form2->isVisible());
        ClickOn(Form1->SpeedButton2);
        QCOMPARE(Form2->pos(), placed + QPoint(30, 20));  // not centred again
        Close(Form2);
    }

    void firstShowingPlacesCentredOrStored() {
        const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
        Form1->N17->trigger();
        // Centred by whole-number halves of the outer size on the whole desktop.
        QCOMPARE(Form9->frameGeometry().topLeft(),
                 QPoint((desktop.width() - Form9->frameGeometry().width()) / 2,
                        (desktop.height() - Form9->frameGeometry().height()) / 2));
        Close(Form9);
        Form1->N11->trigger();
        QCOMPARE(Form14->frameGeometry().topLeft(), QPoint(192, 114));
        Close(Form14);
    }

    // Closing the active window activates the window used before it, not the main
    // window; Show brings a minimised window back.
    void closingHandsTheActivationBack() {
        for (TForm *form : std::initializer_list<TForm *>{Form9, Form2, Form14}) {
            Show(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        Show(Form2);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        Close(Form2);
        QVERIFY(QTest::qWaitForWindowActive(Form14));
        Form9->showMinimized();
        QTRY_VERIFY(Form9->isMinimized());
        Show(Form9);
        QVERIFY(!Form9->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(Form9));
        Close(Form9);
        QVERIFY(QTest::qWaitForWindowActive(Form14));
        Close(Form14);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // Picture buttons are worked with the mouse alone: going round every window with Tab
    // and with Shift+Tab, the keyboard focus never lands on one.
    void tabNeverLandsOnAPictureButton() {
        QList<TForm *> forms;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TForm *>(w)) forms << form;
        int pictureButtons = 0;
        for (TForm *form : forms) {
            Show(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            pictureButtons += form->findChildren<TSpeedButton *>().size();
            for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
                for (int step = 0; step < 40; ++step) {
                    QWidget *focus = QApplication::focusWidget();
                    if (auto *button = qobject_cast<TSpeedButton *>(focus))
                        QFAIL(qPrintable(form->objectName() + ": " + button->objectName()));
                    QTest::keyClick(focus ? focus : form, Qt::Key_Tab, direction);
                }
            }
            if (form != Form1) Close(form);
        }
        QVERIFY(pictureButtons > 0);  // the walk met the buttons it is about
    }

    // Pressed and released over the button: one click. Pressed, dragged off and
    // released: none. A double click: two clicks.
    void pictureButtonCountsReleasesOverIt() {
        TSpeedButton *button = Form1->SpeedButton2;
        int clicks = 0;
        auto counter = connect(button, &TSpeedButton::clicked, [&] { ++clicks; });
        QTest::mousePress(button, Qt::LeftButton, {}, {10, 10});
        QTest::mouseRelease(button, Qt::LeftButton, {}, {200, 10});
        QCOMPARE(clicks, 0);
        // A double click arrives as press, release, double-click, release.
        QTest::mousePress(button, Qt::LeftButton, {}, {10, 10});
        QTest::mouseRelease(button, Qt::LeftButton, {}, {10, 10});
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(10, 10),
                                button->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &doubleClick);
        QTest::mouseRelease(button, Qt::LeftButton, {}, {10, 10});
        QCOMPARE(clicks, 2);
        disconnect(counter);
        Close(Form2);
    }

    void pressedFaceMovesOnePixel() {
        TSpeedButton *button = Form1->SpeedButton1;
        QCOMPARE(button->facePosition(), QPoint(-1, 1));
        const QImage up = button->grab().toImage();
        QTest::mousePress(button, Qt::LeftButton, {}, {10, 10});
        QCOMPARE(button->facePosition(), QPoint(0, 2));
        const QImage down = button->grab().toImage();
        QTest::mouseMove(button, {200, 10});
        QCOMPARE(button->facePosition(), QPoint(-1, 1));
        QTest::mouseRelease(button, Qt::LeftButton, {}, {200, 10});
        // The face's pixels stand one to the right and one lower while held.
        QCOMPARE(down.pixel(40, 17), up.pixel(39, 16));
        QCOMPARE(down.pixel(60, 20), up.pixel(59, 19));
    }

    // Last: closing the main window ends the event loop, every window with it.
    void closingTheMainWindowEndsTheProgram() {
        Form1->N5->trigger();
        Form1->N21->trigger();
        QTimer::singleShot(0, [] { Close(Form1); });
        QTimer::singleShot(5000, [] { QApplication::exit(99); });  // guard against a hang
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(VisibleWindows().isEmpty());
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
