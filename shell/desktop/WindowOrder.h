// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the program's windows the pupil was using, most recent first, so that when
// a window or the error box goes away the activation goes back to the window that lay
// under it, whatever the window manager would pick (some pick the main window, some
// nothing at all).
#include <QPointer>

class QWidget;

// Starts following the activation of the program's top-level windows.
void FollowWindowOrder();

// Shows a hidden window as a window of its own. Where a plain show would fill the whole
// screen with it (a browser page: Qt's platform there shows every window full-screen),
// it is shown in its normal state instead, at its own place and size, and made active.
void ShowAsWindow(QWidget *window);

// Brings the window back whatever the window manager did to it: restored if it was
// minimised, raised above the program's other windows and made active.
void BringBack(QWidget *window);

// How many times BringBack has been called: a wait for the window manager that began
// at one count is overtaken by any request made after it.
unsigned BringBackCount();

// Called when `leaving` is hidden while it is the active window: activates the window
// asked for last (by BringBack) if it is still waiting for the window manager, or else
// the most recently active visible window of the program.
void ActivateNextAfter(QWidget *leaving);

// The window that BringBack asked to activate and that is not active yet, or null.
QWidget *AwaitedActivation();

// The most recently active window of the program that is on screen, or null.
QWidget *MostRecentVisibleWindow(const QWidget *except = nullptr);

// Counts `window` as used more recently than `than`, if it is not already.
void RankAbove(QWidget *window, const QWidget *than);

// After a modal box has closed, makes `before` active again (or, if it is gone, the
// most recent visible window) once the window manager has made its own choice.
void ReturnActivationTo(QPointer<QWidget> before);
