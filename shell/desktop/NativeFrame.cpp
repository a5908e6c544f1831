// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/NativeFrame.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

void AskForCaptionAndCloseOnly(QWidget *window) {
#if defined(Q_OS_WIN)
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
#elif QT_CONFIG(xcb)
    // Not on X11 (Wayland, offscreen): the flags alone must do.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const WId id = window->winId();  // creates the native window now, unmapped
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom) return;
    // Qt always offers resizing and the window menu; the window managers that read the
    // Motif hints (xfwm4, IceWM) draw exactly what these say: functions move and close,
    // decorations border and title.
    enum : uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : uint32_t { kMove = 4, kClose = 32 };
    enum : uint32_t { kBorder = 2, kTitle = 8 };
    const uint32_t hints[5] = {kFunctions | kDecorations, kMove | kClose, kBorder | kTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(id), atom->atom, atom->atom,
                        32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
#else
    (void)window;
#endif
}
