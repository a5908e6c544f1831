// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/UnseenWindows.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

#include "shell/controls/TForm.h"

namespace {
constexpr char kSeen[] = "readerSeen";

// The program's window an object belongs to, through the windows of its own (a list's
// drop-down) up to the window that holds them, or null.
TForm *ProgramWindowOf(QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    while (widget->parentWidget()) widget = widget->parentWidget();
    return qobject_cast<TForm *>(widget);
}
}  // namespace

bool FromWindowNeverShown(QAccessibleEvent *event) {
    TForm *window = ProgramWindowOf(event->object());
    if (!window || window->property(kSeen).toBool()) return false;
    // Visible from the moment its showing begins, before its controls are shown.
    if (!window->isVisible()) return true;
    window->setProperty(kSeen, true);
    return false;
}
