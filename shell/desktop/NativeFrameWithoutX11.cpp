// SPDX-License-Identifier: GPL-3.0-or-later
// The requests only an X11 window manager answers, where the toolkit has no X11
// (Windows, a browser): no window is rolled up, no grab takes the keyboard unseen, the
// toolkit's active window is the one with the keyboard, and a minimised window is
// restored in place; there is no window manager to catch up with.
#include <QWidget>

#include "shell/desktop/NativeFrame.h"

void Unshade(QWidget *) {}

void WatchRolledUp(void (*)(QWidget *)) {}

void FreshenRequestTime() {}

void Unminimise(QWidget *window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void WatchKeyboardTakenAway(QObject *, void (*)(QObject *)) {}

bool HasKeyboardFocus(const QWidget *window) { return window->isActiveWindow(); }

bool WindowManagerCaughtUp(const QList<ExpectedClient> &) { return true; }

bool WindowManagerCountsActive(const QWidget *) { return true; }

bool SeesEveryButtonPress() { return false; }

unsigned long ButtonPressesSoFar() { return 0; }

bool PointerActivating(const QWidget *) { return false; }
