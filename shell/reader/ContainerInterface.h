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

// Widgets in reading order: rows from top to bottom, each row from left to right. A
// widget joins a row when its top lies above the middle of the row's first widget.
QList<QWidget *> InReadingOrder(QList<QWidget *> widgets);
