// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartUp.h"

#include <QApplication>

#include "core/arithmetic_mode.h"
#include "shell/Accessibility.h"
#include "shell/TextStyles.h"

void StartUp(const std::function<void()> &buildWindows) {
    SetArithmeticMode();
    InstallAccessibility();
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFonts();
    buildWindows();
}
