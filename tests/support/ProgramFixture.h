// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the whole program, as start-up does, on the offscreen platform, with the error
// box replaced by a recorder so that no test blocks on a modal box.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "shell/ErrorBox.h"
#include "shell/StartUp.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

struct RecordedErrors {
    QStringList captions, texts;
    void clear() {
        captions.clear();
        texts.clear();
    }
};

inline RecordedErrors &Errors() {
    static RecordedErrors errors;
    return errors;
}

// The error box writes into Errors() instead of showing itself.
inline void RecordErrors() {
    SetErrorBoxPresenter([](const QString &caption, const QString &text) {
        Errors().captions << caption;
        Errors().texts << text;
    });
}

inline void StartProgram() {
    RecordErrors();
    StartUp(CreateForms);
}

// The windows as start-up leaves them, whatever an earlier test did: all nineteen built
// anew, hidden, and the main window shown. Called from init(), so that each test starts
// from the same state, alone or in its suite.
inline void StartWithFreshWindows() {
    if (Form1) DestroyForms();
    CreateForms();
    Errors().clear();
    Show(Form1);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// A window, or a control of it, by name. Each test slot starts from windows built anew
// (init() calls StartWithFreshWindows), after the slot's data rows were made: a row
// names what it needs, and the slot looks it up.
inline TForm *WindowNamed(const QString &name) {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name) return qobject_cast<TForm *>(window);
    return nullptr;
}
template <typename Control>
Control *ControlNamed(const QString &window, const QString &name) {
    TForm *form = WindowNamed(window);
    return form ? form->findChild<Control *>(name) : nullptr;
}

// Clicks a widget like a person does: press and release over it.
inline void ClickOn(QWidget *widget, QPoint at = {}) {
    const QPoint point = at.isNull() ? widget->rect().center() : at;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

// Types text key by key, as a person does; letters beyond ASCII (Cyrillic) arrive as
// key events that carry their text, as from a Ukrainian keyboard layout.
inline void TypeText(QWidget *widget, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

// Replaces an edit box's text by typing, as a person does: select all, delete, type.
inline void Retype(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
}
