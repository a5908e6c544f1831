// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a scroll area. Its children (the viewport, the
// scroll bars' containers while they show, the corner) change as the area is resized,
// so a reader may ask for a child that was there a moment ago: every request is
// answered from the children as they are now, and one out of range gets none.
#include <QList>

#include "shell/reader/ChildListInterface.h"

class ScrollAreaInterface : public ChildListInterface {
  public:
    explicit ScrollAreaInterface(QWidget *widget);

  protected:
    QList<QWidget *> readerChildren() const override;
};
