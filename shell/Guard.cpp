// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Guard.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "shell/ErrorBox.h"
#include "shell/IdlePreparation.h"

void RunGuarded(const std::function<void()> &handler) {
    // A handler may show any window: none may be left half prepared (a screen reader's
    // action on a menu item arrives as no input event).
    FinishPreparation();
    try {
        handler();
    } catch (const physics::ArithmeticFault &fault) {
        physics::ResetArithmeticState();
        if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
        ErrorBox(QString::fromLatin1(fault.what()));
    }
}
