// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets in the real windows, through the same accessible
// interfaces the desktop's accessibility bus reads: every child request answered within
// bounds, windows as frames and dialogs in reading order, formulas as one phrase,
// pictures named, decoration hidden, labels readable by line, the error box modal.
#include <QAccessible>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ProgramFixture.h"
#include "shell/controls/Announcer.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TEdit.h"
#include "shell/controls/TLabel.h"
#include "shell/controls/TPanel.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/controls/UndoHistoryBound.h"
#include "shell/controls/WindowReading.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit21.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

namespace {
QAccessibleInterface *Of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// The names of an interface's children, in the order a reader goes through them.
QStringList ChildNames(QAccessibleInterface *node) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) names << node->child(i)->text(QAccessible::Name);
    return names;
}

// Every node below `node`, each asked for the children just past its last.
int VerifyBoundedTree(QAccessibleInterface *node) {
    int nodes = 1;
    const int count = node->childCount();
    for (int past : {count, count + 1, count + 1000}) {
        if (node->child(past))
            qWarning() << "child" << past << "of" << node->text(QAccessible::Name) << "answered";
        if (node->child(past)) return -1;
    }
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || node->indexOfChild(child) != i) return -1;
        const int below = VerifyBoundedTree(child);
        if (below < 0) return -1;
        nodes += below;
    }
    return nodes;
}

void ShowAndWait(TForm *form) {
    Show(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
}
}  // namespace

class ReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { StartProgram(); }
    void init() { StartWithFreshWindows(); }

    // A scroll area's children come and go with its scroll bars: a child asked for just
    // after the bars went is none, never a crash.
    void scrollAreaAnswersWithinBounds() {
        ShowAndWait(Form21);
        auto *area = Form21->findChild<QScrollArea *>();
        QAccessibleInterface *node = Of(area);
        Form21->resize(300, 200);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(node->childCount(), 3);  // the viewport and both scroll bars' containers
        QVERIFY(node->child(2));
        Form21->resize(1000, 700);
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(node->childCount(), 1);
        for (int index : {1, 2, 3, -1}) QVERIFY(!node->child(index));
        QCOMPARE(node->indexOfChild(node->child(0)), 0);
        Close(Form21);
    }

    // Every container of every window, shown, answers within bounds, and each child's
    // index is where its parent lists it.
    void everyWindowAnswersWithinBounds() {
        for (TForm *form :
             {static_cast<TForm *>(Form1), static_cast<TForm *>(Form2), static_cast<TForm *>(Form3),
              static_cast<TForm *>(Form4), static_cast<TForm *>(Form7), static_cast<TForm *>(Form8),
              static_cast<TForm *>(Form21)}) {
            ShowAndWait(form);
            QVERIFY2(VerifyBoundedTree(Of(form)) > 1, qPrintable(form->windowTitle()));
            if (form != Form1) Close(form);
        }
    }

    void windowsAreFramesOrDialogs() {
        QCOMPARE(Of(Form1)->role(), QAccessible::Window);   // the main window
        QCOMPARE(Of(Form21)->role(), QAccessible::Window);  // the sizeable help window
        QCOMPARE(Of(Form7)->role(), QAccessible::Dialog);   // a tool window
        QCOMPARE(Of(Form8)->role(), QAccessible::Window);   // a tool window without entries
        QCOMPARE(Of(Form2)->role(), QAccessible::Window);
    }

    // Formulas of separate letters are read as one phrase, the other letters not at all;
    // pictures have Ukrainian names and decoration is not there for the reader.
    void formulasPicturesAndDecoration() {
        ShowAndWait(Form21);
        const QStringList triangle = ChildNames(Of(Form21->client()));
        Close(Form21);
        ShowAndWait(Form3);
        const QStringList mass = ChildNames(Of(Form3));
        Close(Form3);
        ShowAndWait(Form4);
        const QStringList heat = ChildNames(Of(Form4));
        Close(Form4);
        ShowAndWait(Form7);
        const QStringList fusion = ChildNames(Of(Form7));
        Close(Form7);
        ShowAndWait(Form2);
        const QStringList question = ChildNames(Of(Form2));
        Close(Form2);

        QVERIFY(triangle.contains(QStringLiteral("Q = m·с(t₂ − t₁)")));
        QVERIFY(
            triangle.contains(QStringLiteral("Отже для m буде така формула: m = Q / с(t₂ − t₁)")));
        QVERIFY(triangle.contains(QStringLiteral("Схема магічного трикутника")));
        QVERIFY(triangle.contains(
            QStringLiteral("Наприклад з даної формули для Q треба вивести формулу для m.")));
        for (const char *letter : {"t", "с", "(", ")", "-", "=", "1", "2", "Q", "m"})
            QVERIFY2(!triangle.contains(QString::fromUtf8(letter)), letter);
        QVERIFY(mass.contains(QStringLiteral("m = Q / L")));
        QVERIFY(heat.contains(QStringLiteral("Q = m·L")));
        QVERIFY(fusion.contains(QStringLiteral("L = Q / m")));
        QVERIFY(question.contains(QStringLiteral("Сніговик")));
        // The frame strips are gone: every image left has a name.
        for (TForm *form : {static_cast<TForm *>(Form1), static_cast<TForm *>(Form7)})
            for (int i = 0; i < Of(form)->childCount(); ++i)
                if (Of(form)->child(i)->role() == QAccessible::Graphic)
                    QVERIFY(!Of(form)->child(i)->text(QAccessible::Name).isEmpty());
        QCOMPARE(fusion.count(QString()), 1);  // only the substance's name, empty so far
    }

    // A window is read whole as one text in reading order, the entries with their values
    // and the choices as choices; the sentence that leads in a formula comes before it.
    void windowsReadWhole() {
        const auto reading = [](TForm *form) {
            ShowAndWait(form);
            const QString text = Of(WindowReading::Of(form))->text(QAccessible::Name);
            Close(form);
            return text;
        };
        const QString triangle = reading(Form21);
        QVERIFY(triangle.startsWith(QStringLiteral("\"Магічний трикутник\". Схема")));
        QVERIFY(triangle.endsWith(
            QStringLiteral("в формулі. Отже для m буде така формула: m = Q / с(t₂ − t₁).")));
        QCOMPARE(reading(Form8),
                 QStringLiteral("Портрет автора Зелвара. Version 2.0. Плавлення і кристалізація. "
                                "Формула Q = m · L. Навчальна програма. Обчислює Q, m або L і "
                                "називає речовину. Дванадцять означень і магічний трикутник. "
                                "Вільне програмне забезпечення."));
        const QString question = reading(Form2);
        for (const char *choice :
             {"Знайти кількість теплоти Q", "Знайти масу m", "Знайти питому теплоту плавлення L"})
            QVERIFY2(
                question.contains(QString::fromUtf8(choice) + QStringLiteral(", кнопка-перемикач")),
                choice);
        Show(Form7);
        Retype(Form7->Edit2, "680");
        Retype(Form7->Edit3, "2");
        ClickOn(Form7->SpeedButton1);
        QCOMPARE(reading(Form7),
                 QStringLiteral("Питома теплота плавлення речовини визначається за формулою. "
                                "L = Q / m. Введіть дані. Q = 680 кДж. m = 2 кг. L = 340.00 "
                                "кДж/кг. Можливо ця речовина Лід."));
    }

    // A computed result is told to readers as a notification named by what the window
    // now shows, the substance found with it; the notification stands outside the
    // window's content, which a reader would otherwise read out before it.
    void resultsAreAnnounced() {
        const auto announced = [](TForm *form) {
            QAccessibleInterface *node = Of(form->findChild<Announcer *>());
            if (!node || node->role() != QAccessible::Notification ||
                node->parent()->role() != QAccessible::Application ||
                ChildNames(Of(form->client())).contains(node->text(QAccessible::Name)))
                return QStringLiteral("(not a notification beside the windows)");
            return node->text(QAccessible::Name);
        };
        ShowAndWait(Form7);
        Retype(Form7->Edit2, "680");
        Retype(Form7->Edit3, "2");
        ClickOn(Form7->SpeedButton1);
        QCOMPARE(announced(Form7), QStringLiteral("L = 340.00 кДж/кг. Можливо ця речовина Лід"));
        // Still showing after the event loop has turned: a reader that found the showing
        // and the hiding both waiting would take them for nothing.
        QCoreApplication::processEvents();
        QVERIFY(Form7->findChild<Announcer *>()->isVisible());
        Close(Form7);
        ShowAndWait(Form4);
        Form4->ComboBox1->setFocus();
        TypeText(Form4->ComboBox1, "л");
        Retype(Form4->Edit1, "2");
        ClickOn(Form4->SpeedButton1);
        QCOMPARE(announced(Form4), QStringLiteral("Q = 680.000000 кДж"));
        Close(Form4);
        ShowAndWait(Form3);
        Form3->ComboBox1->setFocus();
        TypeText(Form3->ComboBox1, "з");
        Retype(Form3->Edit2, "1950");
        ClickOn(Form3->SpeedButton1);
        QCOMPARE(announced(Form3), QStringLiteral("m = 7.222222 кг"));
        Close(Form3);
    }

    // The about window reads top to bottom, each row left to right, whatever order its
    // labels were made in.
    void aboutWindowInReadingOrder() {
        ShowAndWait(Form8);
        QAccessibleInterface *panel = Of(Form8->Panel2);
        QCOMPARE(
            ChildNames(panel),
            (QStringList{QStringLiteral("Портрет автора"), QStringLiteral("Зелвара"),
                         QStringLiteral("Version 2.0"), QStringLiteral("Плавлення і кристалізація"),
                         QStringLiteral("Формула Q = m · L"), QStringLiteral("Навчальна програма"),
                         QStringLiteral("Обчислює Q, m або L і називає речовину"),
                         QStringLiteral("Дванадцять означень і магічний трикутник"),
                         QStringLiteral("Вільне програмне забезпечення")}));
        QCOMPARE(ChildNames(Of(Form8)).last(), QStringLiteral("OK"));
        Close(Form8);
    }

    // A wrapped label is read line by line as it is drawn, and word by word; offsets
    // outside the text get nothing.
    void labelsReadByLineAndWord() {
        ShowAndWait(Form21);
        TLabel *label = Form21->Label19;
        QVERIFY(label->lineCount() > 1);
        QAccessibleTextInterface *text = Of(label)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(label->text().size()));
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                 label->lineText(0));
        const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(second.trimmed(), label->lineText(1));
        QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end).trimmed(),
                 label->lineText(0));
        QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("Нижню"));
        for (int bad : {-2, text->characterCount() + 1, 1 << 30}) {
            QVERIFY(text->textAtOffset(bad, QAccessible::LineBoundary, &start, &end).isEmpty());
            QVERIFY(text->textAtOffset(bad, QAccessible::WordBoundary, &start, &end).isEmpty());
            QVERIFY(text->characterRect(bad).isNull());
        }
        // Every offset, the ends included, under every kind of boundary, is answered (the
        // toolkit's own search never returned at the end of a text, nor at the start of
        // one that begins with a quote), and each piece holds its offset.
        for (TLabel *each : {label, Form21->Label10}) {
            QAccessibleTextInterface *t = Of(each)->textInterface();
            for (int offset = -2; offset <= t->characterCount() + 1; ++offset)
                for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                  QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                  QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                    const QString piece = t->textAtOffset(offset, type, &start, &end);
                    if (offset >= 0 && offset < t->characterCount())
                        QVERIFY(start <= offset && offset < end && !piece.isEmpty());
                    t->textBeforeOffset(offset, type, &start, &end);
                    t->textAfterOffset(offset, type, &start, &end);
                }
        }
        QCOMPARE(text->text(-5, 5), label->text().left(5));
        QVERIFY(text->text(1 << 30, 5).isEmpty());
        QVERIFY(!text->characterRect(0).isNull());
        Close(Form21);
    }

    void errorBoxIsModalForReaders() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Зелвара"),
                        QStringLiteral("Floating point division by zero."), QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.open();
        QAccessibleInterface *node = Of(&box);
        QCOMPARE(node->role(), QAccessible::AlertMessage);
        QVERIFY(node->state().modal);
        QCOMPARE(node->text(QAccessible::Value),
                 QStringLiteral("Floating point division by zero."));
        box.close();
    }

    // Typing can be undone; a large paste empties the history (so that it cannot grow
    // paste after paste) and leaves text and caret as they were.
    void entryHistoryStaysBounded() {
        ShowAndWait(Form7);
        TEdit *edit = Form7->Edit2;
        edit->setFocus();
        edit->setText(QStringLiteral("68"));
        TypeText(edit, QStringLiteral("0"));
        QVERIFY(edit->isUndoAvailable());
        edit->undo();
        QCOMPARE(edit->text(), QStringLiteral("68"));

        const QString large(kUndoHistoryBound * 10, u'7');
        for (int paste = 0; paste < 3; ++paste) {
            edit->selectAll();
            edit->insert(large);
            QCoreApplication::processEvents();
            QVERIFY(!edit->isUndoAvailable());
            QCOMPARE(edit->text(), large);
            QCOMPARE(edit->cursorPosition(), int(large.size()));
        }
        edit->setCursorPosition(5);
        TypeText(edit, QStringLiteral("1"));
        QVERIFY(edit->isUndoAvailable());
        edit->undo();
        QCOMPARE(edit->text(), large);
        edit->clear();
        Close(Form7);
    }
};

QTEST_MAIN(ReaderTest)
#include "ReaderTest.moc"
