#include "shell/TEdit.h"

#include <QKeyEvent>

#include "shell/UndoHistoryBound.h"

TEdit::TEdit(QWidget *parent, const char *name, QRect box, const QString &accessibleName,
             bool readOnly)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setReadOnly(readOnly);
    setGeometry(box);
    BoundUndoHistory(this);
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
