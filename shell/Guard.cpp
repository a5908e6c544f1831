// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Guard.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "shell/ErrorBox.h"

void RunGuarded(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const physics::ArithmeticFault &fault) {
        physics::ResetArithmeticState();
        if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
        ErrorBox(QString::fromLatin1(fault.what()));
    }
}
