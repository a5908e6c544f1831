// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel: a windowed box with a 1-pixel lowered outer bevel and a 1-pixel raised
// inner bevel directly inside it, filled with its colour. Controls built on it are
// placed within it. Having a window of its own, it lies above the self-painted
// controls of its parent that were built before it.
#include <QColor>
#include <QRect>
#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
  public:
    TPanel(QWidget *parent, const char *name, QRect box, const QColor &color);

    QColor color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QColor color_;
};
