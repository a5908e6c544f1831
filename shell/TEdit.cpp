#include "shell/TEdit.h"

#include <QKeyEvent>

TEdit::TEdit(QWidget *parent, const char *name, QRect box, const QString &accessibleName,
             bool readOnly)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setReadOnly(readOnly);
    setGeometry(box);
    // The line edit starts with no caret position on record, so the select-all of its
    // first focus would report a caret move before the focus itself, and a screen
    // reader then takes the box over without speaking its name. Recording the caret
    // now leaves the focus as the first thing a reader hears of the box.
    setCursorPosition(0);
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    // Enter and Esc do nothing in any window: no default or cancel action behind them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
