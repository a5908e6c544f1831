// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>

#include "shell/controls/UndoHistoryBound.h"
#include "shell/look/ClassicLook.h"

TComboBox::TComboBox(QWidget *parent, const char *name, QRect box, const QString &accessibleName)
    : QComboBox(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setEditable(true);
    setCompleter(nullptr);  // completion follows the rule above, not Qt's own
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Taken by Tab or a click, not by the wheel passing over it while the pupil types
    // elsewhere.
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(box);
    UseStandardColours(this);
    lineEdit()->installEventFilter(this);
    BoundUndoHistory(lineEdit());
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int row) { choose(row, true); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        // Any change of the text by the user other than the typing rule leaves no row
        // chosen (textEdited is not emitted for the texts set here).
        forgetChoice();
    });
}

int TComboBox::firstEntryBeginningWith(const QString &prefix) const {
    for (int row = 0; row < count(); ++row)
        if (itemText(row).startsWith(prefix, Qt::CaseInsensitive)) return row;
    return -1;
}

void TComboBox::forgetChoice() {
    chosen_ = -1;
    const QSignalBlocker quiet(this);
    const QString text = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
}

void TComboBox::choose(int row, bool setText) {
    const bool changed = row != chosen_;
    chosen_ = row;
    if (setText) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
        lineEdit()->setText(itemText(row));
        lineEdit()->selectAll();
    }
    if (changed) emit select(row);
}

bool TComboBox::typeCharacter(const QString &character) {
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const QString candidate =
        (edit->hasSelectedText() ? text.left(edit->selectionStart()) : text) + character;
    const int row = firstEntryBeginningWith(candidate);
    if (row < 0) return false;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
        // The entry as the table writes it, whatever the case typed; the candidate
        // matches its beginning letter for letter, so the next key carries on from it.
        const QString entry = itemText(row);
        edit->setText(entry);
        edit->setSelection(int(entry.size()), -int(entry.size() - candidate.size()));
    }
    choose(row, false);
    return true;
}

// Keys reach the box itself when it has the focus, or its edit part directly.
bool TComboBox::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::keyPressEvent(QKeyEvent *event) {
    if (!handleKey(event)) QComboBox::keyPressEvent(event);
}

// A wheel turned over the closed box would change the substance under the pupil's
// hand, unseen while they look at the mass they are typing.
void TComboBox::wheelEvent(QWheelEvent *event) { event->ignore(); }

bool TComboBox::handleKey(QKeyEvent *key) {
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (view()->isVisible()) return false;  // let the dropped list take them
            key->accept();
            return true;  // no default or cancel action
        case Qt::Key_Backspace:
            return false;  // the edit deletes; textEdited then forgets the choice
        case Qt::Key_Up:
        case Qt::Key_Down: {
            if (key->modifiers() & Qt::AltModifier) {
                showPopup();
                return true;
            }
            const int step = key->key() == Qt::Key_Down ? 1 : -1;
            const int row = chosen_ < 0 ? 0 : std::clamp(chosen_ + step, 0, count() - 1);
            if (count() > 0) choose(row, true);
            return true;
        }
        default:
            break;
    }
    const QString typed = key->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return printable && typeCharacter(typed);
}
