// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program places its own windows (centred, or at their stored places), which a
// Wayland compositor does not allow its clients to do. Where the session is Wayland and
// XWayland is there, the program therefore runs as an X11 client, unless the user chose
// a platform with QT_QPA_PLATFORM.
#include <QByteArray>

struct SessionFacts {
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
    QByteArray x11Display;      // DISPLAY
};

// The platform to ask Qt for, or empty to leave Qt's own choice.
QByteArray PreferredPlatform(const SessionFacts &facts);

// Reads the environment and sets QT_QPA_PLATFORM accordingly; call before the
// application object is made.
void ChooseDisplayPlatform();
