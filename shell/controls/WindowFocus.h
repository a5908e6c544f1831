// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells screen readers where the pupil is when a window holds the keyboard focus itself
// (it has no control to take it): on the window's whole reading (WindowReading.h). A
// reader that moved its attention to the window on its own, without a word (Orca does
// so when its own click opened the window), hears nothing of a focus on the window
// itself, which it already has; a focus on the reading it reads out, and its title and
// review commands follow it there.
class QWidget;

void TellReadersWindowHasFocus(QWidget *window);
