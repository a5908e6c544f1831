// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/MessageBoxInterface.h"

#include <QMessageBox>

// Describes a message box to readers as an alert, reading its modality and texts afresh at each
// request. The message is the value, and also the name when the base class has none; the
// informative text is the help.
MessageBoxInterface::MessageBoxInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::AlertMessage) {}

QAccessible::State MessageBoxInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
}

QString MessageBoxInterface::text(QAccessible::Text t) const {
    const auto *box = static_cast<const QMessageBox *>(widget());
    const QString own = QAccessibleWidget::text(t);
    switch (t) {
        case QAccessible::Name:
            // A name the base class supplies wins over the message, which then remains available
            // as the value.
            return own.isEmpty() ? box->text() : own;
        case QAccessible::Value:
            return box->text();
        case QAccessible::Help:
            return box->informativeText();
        default:
            return own;
    }
}
