// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/DisplayPlatform.h"

#include <QtGlobal>

// Decides from the four strings alone, without touching the environment; ChooseDisplayPlatform
// reads the variables and writes a non-empty answer back.
QByteArray PreferredPlatform(const SessionFacts &facts) {
    if (!facts.qpaPlatform.isEmpty()) return {};  // the user's choice wins
    const bool wayland = !facts.waylandDisplay.isEmpty() || facts.sessionType == "wayland";
    // With DISPLAY empty there is no X server to reach, so xcb could not start.
    if (wayland && !facts.x11Display.isEmpty()) return "xcb";
    return {};
}

void ChooseDisplayPlatform() {
    const QByteArray platform =
        PreferredPlatform({qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                           qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")});
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
