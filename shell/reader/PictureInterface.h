// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a picture: named in words by its window; decoration
// is invisible to readers.
#include <QAccessibleWidget>

class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(QWidget *widget);
    QAccessible::State state() const override;
};
