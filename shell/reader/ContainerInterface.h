// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of the program's windows, panels and client areas: the
// children a reader meets, in the order the eye reads them, and every request for a
// child answered within bounds.
#include <QList>

#include "shell/reader/ChildListInterface.h"

class ContainerInterface : public ChildListInterface {
  public:
    ContainerInterface(QWidget *widget, QAccessible::Role role);

  protected:
    QList<QWidget *> readerChildren() const override;
};

// Widgets in reading order (ReadingRows.h), by the boxes readers are told of.
QList<QWidget *> InReadingOrder(QList<QWidget *> widgets);
