// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit has neither X11 nor Windows' window styles (a browser, for one): the
// window flags alone say what a frame shows.
#include <QWidget>

#include "shell/desktop/NativeFrame.h"

Qt::WindowType ToolWindowType() { return Qt::Window; }

void AskForCaptionAndCloseOnly(QWidget *) {}

void KeepOffTaskBar(QWidget *) {}

// Qt 6.4 draws the frames itself and puts a frame where it is asked; from 6.5 on the
// frames are elements of the page, measured only once shown.
void MoveFrameTo(QWidget *window, QPoint position, QMargins frame) {
    const bool frameKnown =
        QT_VERSION < QT_VERSION_CHECK(6, 5, 0) || window->frameGeometry() != window->geometry();
    window->move(frameKnown ? position : position + QPoint(frame.left(), frame.top()));
}
