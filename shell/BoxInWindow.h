// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program can neither place its windows nor keep one above another (a native
// Wayland session: the compositor places every window and may stack a new one anywhere),
// a box shown as a window of its own can open away from, or behind, the window it
// interrupted, with the keys still going there. There the box is laid inside that window
// instead: centred on it under a caption bar of its own, with the keyboard, and while it
// is open no other control or window of the program takes input, as with a modal box.
class QDialog;
class QString;
class QWidget;

// Whether boxes go inside the window they interrupt on this desktop.
bool BoxesGoInsideTheirWindow();

// Lays `box` (not shown yet) inside `window`, with `caption` above it. The frame goes
// with the box when the box is deleted.
void LayInside(QDialog *box, QWidget *window, const QString &caption);
