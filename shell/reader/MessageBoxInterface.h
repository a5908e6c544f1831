// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of the error box: an alert named by its message that
// tells readers it is modal, as it is for the pupil.
#include <QAccessibleWidget>

class MessageBoxInterface : public QAccessibleWidget {
  public:
    explicit MessageBoxInterface(QWidget *widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
};
