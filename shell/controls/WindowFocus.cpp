// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/WindowFocus.h"

#include <QAccessible>
#include <QWidget>

#include "shell/controls/WindowReading.h"

// Returns before WindowReading::Of when no accessibility client is active, so such a call adds no
// child to the window.
void TellReadersWindowHasFocus(QWidget *window) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent onReading(WindowReading::Of(window), QAccessible::Focus);
    QAccessible::updateAccessibility(&onReading);
}
