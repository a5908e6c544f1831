// SPDX-License-Identifier: GPL-3.0-or-later
// The frame hints on Windows: window styles. The window manager's other requests
// (task bar, rolled-up windows, keyboard grabs) have no counterpart there.
#include <windows.h>

#include <QWidget>

#include "shell/desktop/NativeFrame.h"

Qt::WindowType ToolWindowType() { return Qt::Tool; }

void AskForCaptionAndCloseOnly(QWidget *window) {
    // Qt gives a window a close box only with its system menu, and a frame that cannot
    // be dragged wider only with the dialog frame.
    window->setWindowFlags(window->windowFlags() | Qt::WindowSystemMenuHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    // Tool windows already have the small caption; dialogs keep their own frame.
    if (window->windowType() != Qt::Window) return;
    // The main window: the small caption of the tool windows, but, unlike them, on the
    // task bar. The styles change before the window is first shown, so the task bar
    // takes them as they are; the frame is measured again.
    const HWND handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, extended | WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tool type already keeps a window off the task bar.
void MoveFrameTo(QWidget *window, QPoint position, QMargins) { window->move(position); }

void KeepOffTaskBar(QWidget *) {}
