// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/WindowReading.h"

WindowReading::WindowReading(QWidget *window) : QWidget(window) {
    setObjectName(QStringLiteral("reading"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

WindowReading *WindowReading::Of(QWidget *window) {
    // Direct children only, so a reading inside a nested widget is not mistaken for this window's.
    if (auto *reading = window->findChild<WindowReading *>(QString(), Qt::FindDirectChildrenOnly))
        return reading;
    // The window, as parent, owns and deletes it.
    return new WindowReading(window);
}
