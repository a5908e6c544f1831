// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartUp.h"

#include <QApplication>

#include "core/arithmetic_mode.h"
#include "shell/look/TextStyles.h"
#include "shell/reader/Accessibility.h"

// `buildWindows` runs last, so whatever it builds finds the arithmetic mode, the accessibility
// interfaces and the fonts already in place.
void StartUp(const std::function<void()> &buildWindows) {
    physics::SetArithmeticMode();
    InstallAccessibility();
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFonts();
    buildWindows();
}
