// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>

#include "shell/controls/UndoHistoryBound.h"
#include "shell/look/ClassicLook.h"

TEdit::TEdit(QWidget *parent, const char *name, QRect box, const QString &accessibleName,
             bool readOnly)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setReadOnly(readOnly);
    setGeometry(box);
    // The line edit starts with no caret position on record, so the select-all of its
    // first focus would report a caret move; recording the caret now means it reports
    // none.
    setCursorPosition(0);
    UseStandardColours(this);
    // A result longer than its box shows its beginning, where its magnitude is read;
    // an entry keeps the caret after the text as typed.
    if (readOnly) connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
    BoundUndoHistory(this);
}

void TEdit::showFromStart(const QString &text) {
    setText(text);
    setCursorPosition(0);
}

// Entering the box by keyboard selects its text, as in every line edit, but only once
// the focus itself has been announced to a screen reader: the toolkit announces the
// focus after this handler has run, and a reader that hears of the selection first
// speaks the selected text before it knows which box it is in, then the box and the
// text again. The selection is made before any key, input or click reaches the box, so
// typing right after the Tab still replaces the whole text.
void TEdit::focusInEvent(QFocusEvent *event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    if (hasSelectedText()) {
        updateMicroFocus();
        return;
    }
    selectPending_ = true;
    QMetaObject::invokeMethod(this, &TEdit::selectAllIfPending, Qt::QueuedConnection);
}

void TEdit::selectAllIfPending() {
    if (!selectPending_) return;
    selectPending_ = false;
    if (hasFocus()) selectAll();
}

void TEdit::focusOutEvent(QFocusEvent *event) {
    selectPending_ = false;
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    selectAllIfPending();
    // Enter and Esc do nothing in any window: no default or cancel action behind them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent *event) {
    selectAllIfPending();
    QLineEdit::inputMethodEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent *event) {
    selectAllIfPending();  // the click then places the caret, as it would have
    QLineEdit::mousePressEvent(event);
}
