// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a picture button: a button a reader presses by its
// one action, with no keys bound to it (picture buttons never take the focus).
#include <QAccessibleWidget>

class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(QWidget *widget);
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};
