// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/UnseenWindows.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

#include "shell/controls/TForm.h"

namespace {
constexpr char kSeen[] = "readerSeen";

// The outermost widget an object is in, through the windows of its own (a list's
// drop-down) up to the window that holds them, or null.
QWidget *OutermostWidgetOf(QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    while (widget->parentWidget()) widget = widget->parentWidget();
    return widget;
}

// A widget built on its own, before it is put into a window (the toolkit builds a list's
// drop-down view so, and hides its scroll bars as it does), has never been on screen.
bool NeverOnScreen(const QWidget *widget) {
    return !widget->isVisible() && !widget->windowHandle();
}
}  // namespace

bool FromWindowNeverShown(QAccessibleEvent *event) {
    QWidget *outermost = OutermostWidgetOf(event->object());
    if (!outermost) return false;
    auto *window = qobject_cast<TForm *>(outermost);
    if (!window) return NeverOnScreen(outermost);
    if (window->property(kSeen).toBool()) return false;
    // Visible from the moment its showing begins, before its controls are shown.
    if (!window->isVisible()) return true;
    window->setProperty(kSeen, true);
    return false;
}
