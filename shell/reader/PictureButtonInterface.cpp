// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/PictureButtonInterface.h"

#include <QMetaObject>

#include "shell/controls/TSpeedButton.h"

PictureButtonInterface::PictureButtonInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Button) {}

QStringList PictureButtonInterface::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PictureButtonInterface::doAction(const QString &name) {
    // Queued, so that a click that opens the modal error box does not hold up the
    // screen reader's call.
    if (name == pressAction())
        QMetaObject::invokeMethod(static_cast<TSpeedButton *>(widget()), &TSpeedButton::click,
                                  Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(name);
}
