// SPDX-License-Identifier: GPL-3.0-or-later
// A class of pupils at the keyboard: thousands of random but legal actions on the real
// windows, from fixed seeds, with the program's promises checked after every action.
// On a failure the seed and the shortest action sequence found that still fails are
// printed.
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>

#include "ProgramFixture.h"
#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "core/calculations.h"
#include "core/number_text.h"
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

namespace {
// The order is shared with the names in describe() and the weights in MakeActions, which are both
// indexed by it, so a new kind needs an entry at the same place in each. Count closes the list and
// is not drawn.
enum class Kind { Menu, Continue, CloseWindow, Choose, Type, Paste, ListKey, Compute, Back, Count };

// Holds no pointer to a window or control: Perform reduces target modulo whatever is there at that
// moment. So a list can be replayed on rebuilt windows, and an action still means something after
// earlier ones are dropped.
struct Action {
    Kind kind;
    int target;    // which window, control or item
    QString text;  // what is typed or pasted
    QString describe() const {
        static const char *names[] = {"menu",  "continue", "close",   "choose", "type",
                                      "paste", "list key", "compute", "back"};
        // A pasted text of 30000 characters is reported as its first 24 and "…(30000 chars)".
        QString shown = text.size() > 24
                            ? text.left(24) + QStringLiteral("…(%1 chars)").arg(text.size())
                            : text;
        return QStringLiteral("%1 #%2 \"%3\"")
            .arg(QLatin1String(names[int(kind)]))
            .arg(target)
            .arg(shown);
    }
};

// Joins one to five pieces without separators, so "12" and "e5" make the number 12e5, while "-"
// and "1.2.3" make something that is no number.
QString RandomText(QRandomGenerator &rng) {
    static const QStringList pieces = {
        "0", "1", "2",   "7",  "12",  "340",   "680",    "1950",       ".",     ",",  "-",
        "+", "e", "E",   "e5", "e-3", "1e400", "1e5120", "e4932",      " ",     "\t", "x",
        "л", "з", "Лід", "і",  "ї",   "є",     "\u00a0", "9999999999", "0.125", "--", "1.2.3"};
    QString text;
    const int n = int(rng.bounded(1, 6));
    for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
    // One text in twenty ends in a character from 1 to 31; zero is left out.
    if (rng.bounded(20) == 0) text += QChar(char16_t(rng.bounded(1, 32)));  // a control character
    return text;
}

// Draws from one generator in a fixed order, so the same seed and count give the same list.
// Adding, removing or moving a draw changes what each seed stands for.
QList<Action> MakeActions(quint32 seed, int count) {
    QRandomGenerator rng(seed);
    QList<Action> actions;
    for (int i = 0; i < count; ++i) {
        // Pupils mostly type and compute; they close and go back now and then.
        static const int weights[] = {2, 2, 1, 3, 8, 2, 5, 6, 1};
        // The weights add up to 30, the bound of the draw, which keeps k inside the table. A pick
        // of 9 loses 2, 2, 1 and 3, leaving 1, which is below 8: k is 4, Type.
        int pick = int(rng.bounded(30)), k = 0;
        while (pick >= weights[k]) pick -= weights[k++];
        Action a{Kind(k), int(rng.bounded(64)), {}};
        if (a.kind == Kind::Type) a.text = RandomText(rng);
        // One paste in four is a single character repeated 30000 times; the others are as short as
        // typed text.
        if (a.kind == Kind::Paste)
            a.text = rng.bounded(4) == 0 ? QString(30000, QChar(u"0123456789.e"[rng.bounded(12)]))
                                         : RandomText(rng);
        actions << a;
    }
    return actions;
}

// Built anew at each call, because Run destroys and recreates the windows and an older list would
// hold dead pointers.
QList<TForm *> Calculators() { return {Form3, Form4, Form7}; }

QList<TEdit *> EditsOf(TForm *form) { return form->findChildren<TEdit *>(); }

// The order matters: entries first, then lists, then the substance label. CheckAfter finds an
// earlier result by its position among the entries.
QStringList TextsOf(TForm *form) {
    QStringList texts;
    for (TEdit *e : EditsOf(form)) texts << e->text();
    for (TComboBox *c : form->findChildren<TComboBox *>()) texts << c->currentText();
    if (form == Form7) texts << Form7->Label9->text();
    return texts;
}

std::string Bytes(const TEdit *edit) { return edit->text().toUtf8().toStdString(); }

// Null when no calculator is showing, and the action then does nothing. With two showing, a pick
// of 5 takes the second.
TForm *VisibleCalculator(int pick) {
    QList<TForm *> shown;
    for (TForm *f : Calculators())
        if (f->isVisible()) shown << f;
    return shown.isEmpty() ? nullptr : shown[pick % shown.size()];
}

void Perform(const Action &a) {
    switch (a.kind) {
        case Kind::Menu: {
            QList<QAction *> items;
            for (QMenu *m : {Form1->N1, Form1->N4, Form1->N2, Form1->N3})
                for (QAction *item : m->actions())
                    if (item != Form1->N6) items << item;  // leaving the program ends the run
            items[a.target % items.size()]->trigger();
            break;
        }
        case Kind::Continue:
            ClickOn(Form1->SpeedButton2);
            break;
        case Kind::CloseWindow: {
            // The main window is left out, since CheckAfter requires it to stay visible.
            QList<TForm *> shown;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TForm *>(w); f && f != Form1 && f->isVisible())
                    shown << f;
            if (!shown.isEmpty()) Close(shown[a.target % shown.size()]);
            break;
        }
        case Kind::Choose:
            if (Form2->isVisible()) {
                TRadioButton *radios[] = {Form2->RadioButton2, Form2->RadioButton5,
                                          Form2->RadioButton1};
                TRadioButton *r = radios[a.target % 3];
                // Arrow keys need an odd target and a button that already has the focus; otherwise
                // it is clicked. Target 5 means RadioButton1 and, as 5 % 4 is 1, the Up key;
                // target 7 would press Down.
                if (a.target % 2 && r->hasFocus())
                    QTest::keyClick(r, a.target % 4 < 2 ? Qt::Key_Up : Qt::Key_Down);
                else
                    ClickOn(r);
            }
            break;
        case Kind::Type:
        case Kind::Paste:
            if (TForm *f = VisibleCalculator(a.target)) {
                QList<TEdit *> edits = EditsOf(f);
                TEdit *e = edits[a.target % edits.size()];
                e->setFocus();
                // A target divisible by three selects the old text, so that the new replaces it;
                // otherwise the text goes in at the cursor.
                if (a.target % 3 == 0) e->selectAll();
                if (a.kind == Kind::Paste) {
                    // Goes through the clipboard and Ctrl+V, so that the entry's own handling of a
                    // paste is exercised rather than setText.
                    QGuiApplication::clipboard()->setText(a.text);
                    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
                } else {
                    TypeText(e, a.text);
                }
            }
            break;
        case Kind::ListKey:
            if (TForm *f = VisibleCalculator(a.target); f && f != Form7) {
                auto *box = f->findChild<TComboBox *>();
                // Remainders 3 to 5 type a letter, so half the range does. Target 10 gives key 4
                // and, as 10 % 7 is 3, the letter "с".
                const int key = a.target % 6;
                if (key == 0)
                    QTest::keyClick(box, Qt::Key_Down);
                else if (key == 1)
                    QTest::keyClick(box, Qt::Key_Up);
                else if (key == 2)
                    QTest::keyClick(box, Qt::Key_Backspace);
                else
                    TypeText(box, QString(QStringLiteral("зЗлсqаМ")[a.target % 7]));
            }
            break;
        case Kind::Compute:
            // The button is looked up by object name because a TForm pointer does not give access
            // to the members of the particular window.
            if (TForm *f = VisibleCalculator(a.target))
                ClickOn(f->findChild<TSpeedButton *>("SpeedButton1"));
            break;
        case Kind::Back:
            if (TForm *f = VisibleCalculator(a.target))
                ClickOn(f->findChild<TSpeedButton *>("SpeedButton2"));
            break;
        case Kind::Count:
            break;
    }
}

// What must hold after every action; empty when all is well.
QString CheckAfter(const Action &a, const QHash<TForm *, QStringList> &before,
                   const QSet<TForm *> &wasVisible) {
    // Counting both windows and distinct names catches a missing or extra window as well as two
    // with the same name.
    int forms = 0;
    QSet<QString> names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm *>(w)) ++forms, names.insert(w->objectName());
    if (forms != 19 || names.size() != 19) return QStringLiteral("%1 windows").arg(forms);
    // Asked before the core is called again below, so that it sees the state the action itself
    // left.
    if (!ArithmeticStateIsClean()) return "arithmetic state not clean";
    if (!Form1->isVisible()) return "main window gone";
    // Run empties the error list before each action, so whatever is in it now comes from this one.
    const bool failed = !Errors().texts.isEmpty();
    for (TForm *f : Calculators()) {
        const QStringList now = TextsOf(f);
        // A window hidden both before and after the action must keep its texts; one that was just
        // opened or closed may change.
        if (!f->isVisible() && !wasVisible.contains(f) && now != before[f])
            return f->objectName() + " changed while hidden";
        // A failed computation must leave all three calculators as they were, old results
        // included.
        if (failed && a.kind == Kind::Compute && now != before[f])
            return f->objectName() + " changed on a failure";
    }
    for (const QString &t : Errors().texts)
        if (!QStringList{"Invalid floating point operation.", "Floating point division by zero.",
                         "Floating point overflow."}
                 .contains(t))
            return "unknown error text " + t;
    // A result is compared with the core only if its text has changed. Several calculators may be
    // showing while one was clicked, and another's inputs may have been edited since its result
    // was written.
    if (a.kind == Kind::Compute && !failed) {
        try {
            if (Form4->isVisible() && Form4->Edit2->text() != before[Form4].value(1) &&
                Form4->Edit2->text().toStdString() !=
                    ComputeHeatQuantity(Bytes(Form4->Edit1), Form4->selectedHeat))
                return "heat quantity differs from the core";
            if (Form3->isVisible() && Form3->Edit1->text() != before[Form3].value(0) &&
                Form3->Edit1->text().toStdString() !=
                    ComputeMass(Bytes(Form3->Edit2), Form3->selectedHeat))
                return "mass differs from the core";
            if (Form7->isVisible() && Form7->Edit1->text() != before[Form7].value(0)) {
                const FusionHeatResult r =
                    ComputeFusionHeat(Bytes(Form7->Edit2), Bytes(Form7->Edit3));
                if (Form7->Edit1->text().toStdString() != r.heatOfFusion ||
                    Form7->Label9->text().toStdString() != r.substanceName)
                    return "heat of fusion differs from the core";
            }
        } catch (const ArithmeticFault &) {
            // The fault came from this check's own call, so its state is cleared before Shorten
            // starts further runs.
            ResetArithmeticState();
            return "the core faults where the window showed a result";
        }
    }
    // Holds for hidden windows too: a selectedHeat of 0 goes with an empty Edit3, any other value
    // with its written form.
    for (auto [form, heat, edit] :
         {std::tuple<TForm *, int, TEdit *>{Form3, Form3->selectedHeat, Form3->Edit3},
          std::tuple<TForm *, int, TEdit *>{Form4, Form4->selectedHeat, Form4->Edit3}}) {
        const QString expected = heat == 0 ? QString() : QString::fromStdString(WriteWhole(heat));
        if (edit->text() != expected)
            return form->objectName() + ": selectedHeat and Edit3 disagree";
    }
    return {};
}

// Run adds to these counts and does not reset them; randomPupil does so for each seed.
struct Tally {
    int computed = 0, faults = 0, typed = 0;
} tally;

// Runs actions on a freshly built program; returns the index and reason of the first
// broken promise, or -1.
std::pair<int, QString> Run(const QList<Action> &actions) {
    // A null Form1 means that no windows stand, which is how initTestCase leaves it.
    if (Form1) DestroyForms();
    CreateForms();
    Show(Form1);
    for (int i = 0; i < actions.size(); ++i) {
        // Taken before the action, as CheckAfter needs both the old texts and the old visibility.
        QHash<TForm *, QStringList> before;
        QSet<TForm *> wasVisible;
        for (TForm *f : Calculators()) {
            before[f] = TextsOf(f);
            if (f->isVisible()) wasVisible.insert(f);
        }
        Errors().clear();
        Perform(actions[i]);
        if (actions[i].kind == Kind::Compute && wasVisible.size()) ++tally.computed;
        if ((actions[i].kind == Kind::Type || actions[i].kind == Kind::Paste) && wasVisible.size())
            ++tally.typed;
        tally.faults += int(Errors().texts.size());
        const QString broken = CheckAfter(actions[i], before, wasVisible);
        if (!broken.isEmpty()) return {i, broken};
    }
    return {-1, {}};
}

// Drops actions one at a time while the run still fails: a short sequence to read.
QList<Action> Shorten(QList<Action> actions) {
    // Starts just before the last action, the one that broke the promise, and goes backwards so
    // that a removal does not shift the places still to be tried. Each try is a whole run on new
    // windows, and any broken promise counts, even for another reason than the first. One pass is
    // made, so the result need not be the shortest possible.
    for (int i = int(actions.size()) - 2; i >= 0; --i) {
        QList<Action> without = actions;
        without.removeAt(i);
        if (Run(without).first >= 0) actions = without;
    }
    return actions;
}
}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    // The program is started once for the whole test; its windows are dropped at once because Run
    // builds its own.
    void initTestCase() {
        StartProgram();
        DestroyForms();
        Form1 = nullptr;
    }

    void randomPupil_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomPupil() {
        QFETCH(quint32, seed);
        // Unset, unreadable or zero all read as 0 and give 3000 actions.
        const int count = qEnvironmentVariableIntValue("MONKEY_ACTIONS") ?: 3000;
        const QList<Action> actions = MakeActions(seed, count);
        tally = {};
        const auto [at, reason] = Run(actions);
        // Printed before Shorten, whose replays would add to the tally.
        qInfo("seed %u: %d actions, %d computations (%d faults), %d entries typed or pasted", seed,
              int(actions.size()), tally.computed, tally.faults, tally.typed);
        if (at < 0) return;
        // What follows the failure is cut off first: a failure at index 41 leaves 42 actions to
        // shorten.
        const QList<Action> shortest = Shorten(actions.mid(0, at + 1));
        QString report = QStringLiteral("seed %1, action %2: %3\nshortest sequence:")
                             .arg(seed)
                             .arg(at)
                             .arg(reason);
        for (const Action &a : shortest) report += "\n  " + a.describe();
        QFAIL(qPrintable(report));
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
