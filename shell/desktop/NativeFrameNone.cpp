// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit has neither X11 nor Windows' window styles (a browser, for one): the
// window flags alone say what a frame shows.
#include <QWidget>

#include "shell/desktop/NativeFrame.h"

Qt::WindowType ToolWindowType() { return Qt::Window; }

void AskForCaptionAndCloseOnly(QWidget *) {}

void KeepOffTaskBar(QWidget *) {}
