// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/WindowFocus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace {
// The first text a reader meets in the window, in reading order, or null.
QObject *FirstText(QAccessibleInterface *node, int depth = 0) {
    if (!node || depth > 4) return nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible) continue;
        if (child->role() == QAccessible::MenuBar) continue;
        if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
            return child->object();
        if (QObject *inner = FirstText(child, depth + 1)) return inner;
    }
    return nullptr;
}
}  // namespace

void TellReadersWindowHasFocus(QWidget *window) {
    if (!QAccessible::isActive()) return;
    if (QObject *text = FirstText(QAccessible::queryAccessibleInterface(window))) {
        QAccessibleEvent onText(text, QAccessible::Focus);
        QAccessible::updateAccessibility(&onText);
    }
}
