// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/LeftSelection.h"

#include <QAccessible>
#include <QLineEdit>

// Casting the event's object to QLineEdit leaves out selections in other widgets, such as labels;
// a null object also gives false.
bool SelectionLeftBehind(QAccessibleEvent *event) {
    if (event->type() != QAccessible::TextSelectionChanged) return false;
    const auto *entry = qobject_cast<QLineEdit *>(event->object());
    return entry && !entry->hasFocus();
}
