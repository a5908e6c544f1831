// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TPanel.h"

#include <QPainter>

#include "shell/look/Palette.h"

namespace {
// A 1-pixel frame `inset` pixels inside `box`: `topLeft` along the top and left
// edges, `bottomRight` along the bottom and right edges.
void DrawBevel(QPainter &painter, const QRect &box, int inset, const QColor &topLeft,
               const QColor &bottomRight) {
    const QRect r = box.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}
}  // namespace

TPanel::TPanel(QWidget *parent, const char *name, QRect box, const QColor &color)
    : QWidget(parent), color_(color) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(box);
}

void TPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    DrawBevel(painter, rect(), 0, clBtnShadow(), clBtnHighlight());  // lowered
    DrawBevel(painter, rect(), 1, clBtnHighlight(), clBtnShadow());  // raised
}
