// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartUp.h"

#include <QApplication>

#include "core/arithmetic_mode.h"
#include "shell/Accessibility.h"
#include "shell/TextStyles.h"
#include "shell/accessible/ReaderInterfaces.h"

void StartUp(const std::function<void()> &buildWindows) {
    SetArithmeticMode();
    InstallAccessibility();
    InstallReaderInterfaces();  // after the application: asked before the toolkit's own
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFonts();
    buildWindows();
}
