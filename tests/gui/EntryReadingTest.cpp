// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the heat-of-fusion window's edit boxes: the focus
// comes before anything else about a box, and the text is offered whole, as shown. And
// what it is told of a window before and at its first showing, and of the window a menu
// item opens.
#include <QAccessible>
#include <QScrollArea>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/controls/WindowReading.h"
#include "shell/reader/ReaderEvents.h"
#include "windows/Forms.h"
#include "windows/Unit17.h"
#include "windows/Unit21.h"
#include "windows/Unit7.h"

namespace {
struct Heard {
    QAccessible::Event type;
    QObject *object;
};
QList<Heard> &Events() {
    static QList<Heard> events;
    return events;
}
void Record(QAccessibleEvent *event) { Events() << Heard{event->type(), event->object()}; }

// What a reader learnt of the object first, since the record was cleared: its focus, or
// a move of its caret or selection.
QAccessible::Event FirstAbout(QObject *object) {
    for (const Heard &h : Events())
        if (h.object == object &&
            (h.type == QAccessible::Focus || h.type == QAccessible::TextCaretMoved ||
             h.type == QAccessible::TextSelectionChanged))
            return h.type;
    return QAccessible::InvalidEvent;
}

// The window an object is in, through the windows of its own (a list's drop-down).
QWidget *OuterWindowOf(QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    while (widget->parentWidget()) widget = widget->parentWidget();
    return widget;
}

bool HeardShowing(QObject *object) {
    for (const Heard &h : Events())
        if (h.object == object && h.type == QAccessible::ObjectShow) return true;
    return false;
}

bool ShownAndActive(TForm *form) {
    Show(form);
    return QTest::qWaitForWindowActive(form);
}

bool HeardFocusOn(QObject *object) {
    for (const Heard &h : Events())
        if (h.object == object && h.type == QAccessible::Focus) return true;
    return false;
}

// Keys as the window system brings them, to the menu's window while it is open.
void PressOnMenu(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick((popup ? popup : Form1)->windowHandle(), key);
        QApplication::processEvents();
    }
}

QAccessibleTextInterface *TextOf(QWidget *w) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}
}  // namespace

class EntryReadingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        StartProgram();
        ListenToReaderEvents(Record);
        QTRY_VERIFY(QAccessible::isActive());  // the bridge has found the accessibility bus
    }
    void init() { StartWithFreshWindows(); }

    // Each box's first event is its focus, at the window's first showing and on every
    // Tab into an entry, empty or not; a caret or selection move before it makes a
    // reader take the box over silently. The text is still selected on entering.
    void focusIsTheFirstThingHeard() {
        Events().clear();
        Show(Form7);
        QVERIFY(QTest::qWaitForWindowActive(Form7));
        QTRY_COMPARE(QApplication::focusWidget(), Form7->Edit1);
        QCOMPARE(FirstAbout(Form7->Edit1), QAccessible::Focus);
        for (const char *text : {"", "680"}) {
            for (TEdit *next : {Form7->Edit2, Form7->Edit3, Form7->Edit1}) {
                next->setText(QString::fromLatin1(text));
                Events().clear();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
                QCOMPARE(FirstAbout(next), QAccessible::Focus);
                QTRY_COMPARE(next->selectedText(), next->text());
            }
        }
    }

    // Keys that follow the Tab at once, before the selection has been made, still
    // replace the whole text.
    void typingRightAfterTabReplacesTheText() {
        QVERIFY(ShownAndActive(Form7));
        Form7->Edit2->setText(QStringLiteral("680"));
        Form7->Edit1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Form7->Edit1);
        QTest::keyClick(Form7->Edit1, Qt::Key_Tab);
        QTest::keyClick(Form7->Edit2, Qt::Key_5);
        QCOMPARE(Form7->Edit2->text(), QStringLiteral("5"));
    }

    // Every offset lies inside its attribute run, so the run a reader speaks is the
    // whole text, the last character included.
    void textIsOfferedWhole() {
        QVERIFY(ShownAndActive(Form7));
        Form7->Edit2->setText(QStringLiteral("680"));
        Form7->Edit3->setText(QStringLiteral("2"));
        ClickOn(Form7->SpeedButton1);
        QCOMPARE(Form7->Edit1->text(), QStringLiteral("   340.00"));
        for (TEdit *box : {Form7->Edit1, Form7->Edit2, Form7->Edit3}) {
            QAccessibleTextInterface *text = TextOf(box);
            QVERIFY(text);
            QCOMPARE(text->characterCount(), box->text().size());
            QCOMPARE(text->text(0, text->characterCount()), box->text());
            for (int offset = 0; offset < box->text().size(); ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QVERIFY2(start <= offset && offset < end,
                         qPrintable(QStringLiteral("%1 at %2: run %3..%4")
                                        .arg(box->objectName())
                                        .arg(offset)
                                        .arg(start)
                                        .arg(end)));
            }
        }
    }

    // The result box is read-only for a reader too; the entries take its edits.
    void onlyEntriesAreEditable() {
        QVERIFY(ShownAndActive(Form7));
        Form7->Edit2->setText(QStringLiteral("680"));
        Form7->Edit3->setText(QStringLiteral("2"));
        ClickOn(Form7->SpeedButton1);
        const auto state = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->state();
        };
        QVERIFY(state(Form7->Edit1).readOnly && !state(Form7->Edit1).editable);
        QVERIFY(state(Form7->Edit2).editable && !state(Form7->Edit2).readOnly);
        auto *result = QAccessible::queryAccessibleInterface(Form7->Edit1)->editableTextInterface();
        auto *entry = QAccessible::queryAccessibleInterface(Form7->Edit2)->editableTextInterface();
        const QString shown = Form7->Edit1->text();
        result->replaceText(0, int(shown.size()), QStringLiteral("1"));
        QCOMPARE(Form7->Edit1->text(), shown);
        entry->replaceText(0, 3, QStringLiteral("7"));
        QCOMPARE(Form7->Edit2->text(), QStringLiteral("7"));
        entry->replaceText(5, 2, QStringLiteral("x"));  // out of range: refused
        QCOMPARE(Form7->Edit2->text(), QStringLiteral("7"));
    }

    // Windows built, filled in and changed while hidden tell readers nothing; at its
    // first showing a window tells them of every control it shows.
    void unseenWindowsTellNothing() {
        DestroyForms();
        Events().clear();
        CreateForms();
        Show(Form1);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form7->Edit2->setText(QStringLiteral("680"));
        Form7->Edit2->selectAll();
        QApplication::processEvents();
        for (const Heard &h : Events()) {
            QWidget *window = OuterWindowOf(h.object);
            if (window && window != Form1)
                QFAIL(qPrintable(QStringLiteral("event %1 about %2 in %3")
                                     .arg(int(h.type))
                                     .arg(h.object->objectName(), window->objectName())));
        }
        Show(Form7);
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        int shown = 0;
        for (QWidget *control : Form7->findChildren<QWidget *>()) {
            if (!control->isVisible()) continue;
            ++shown;
            QVERIFY2(HeardShowing(control), qPrintable(control->objectName()));
        }
        QVERIFY(shown > 10);
    }

    // A window a menu item opens is the first place readers hear of after the menu: not
    // the main window, which has the focus back for a moment as the menu closes (a
    // reader would say it between the new window's title and its content). The magic
    // triangle's focus is its reading's, not its scroll area's.
    void menuOpensWindowFirstHeard() {
        QVERIFY(ShownAndActive(Form1));
        const struct {
            std::initializer_list<Qt::Key> keys;
            TForm *opened;
        } items[] = {{{Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, Form17},
                     {{Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return}, Form21}};
        for (const auto &item : items) {
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            QTest::qWait(300);
            Events().clear();
            PressOnMenu(item.keys);
            QVERIFY(QTest::qWaitForWindowActive(item.opened));
            QTRY_VERIFY(HeardFocusOn(WindowReading::Of(item.opened)));
            QTest::qWait(300);
            QVERIFY2(!HeardFocusOn(WindowReading::Of(Form1)),
                     qPrintable(item.opened->objectName()));
            for (const Heard &h : Events())
                QVERIFY2(h.type != QAccessible::Focus || !qobject_cast<QScrollArea *>(h.object),
                         "the scroll area's focus reached readers");
            Close(item.opened);
        }
    }
};

QTEST_MAIN(EntryReadingTest)
#include "EntryReadingTest.moc"
