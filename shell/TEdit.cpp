#include "shell/TEdit.h"

#include <QKeyEvent>

#include "shell/ClassicLook.h"

TEdit::TEdit(QWidget *parent, const char *name, QRect box, const QString &accessibleName,
             bool readOnly)
    : QLineEdit(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setReadOnly(readOnly);
    setGeometry(box);
    UseStandardColours(this);
    // A result longer than its box shows its beginning, where its magnitude is read;
    // an entry keeps the caret after the text as typed.
    if (readOnly) connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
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
