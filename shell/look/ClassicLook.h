// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic look of the standard controls: sunken edit boxes and lists, raised
// frames, classic scroll bars and radio buttons, drawn by Qt's built-in "Windows"
// style whatever style the desktop would choose. Dialog buttons carry no icons.
class QStyle;
class QWidget;

// Makes the classic style the application's style; call once, before any window is
// built, after the application object exists.
void UseClassicLook();

// The style UseClassicLook installs (for tests: it is the one the controls draw with).
QStyle *ClassicStyle();

// Gives a control of its own (an edit box, a list, a radio button, a scroll bar, the
// menu bar) the application's standard colours, every role of them, so that the
// window's background colour does not reach its frame, bevels or face.
void UseStandardColours(QWidget *control);
