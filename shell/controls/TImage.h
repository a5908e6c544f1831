// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box without a window of its own: shows one picture at the top-left of its
// box, stretched, scaled down with its aspect kept, or at its own size. Raster
// pictures are scaled pixel by pixel, without smoothing, and drawn opaque. A drawing
// (rendered at build time for screens of ratio 1 and 2) is drawn from the rendering
// that fits the device pixels it lands on, smoothed where it is scaled.
#include <QImage>
#include <QRect>
#include <QWidget>

struct Drawing;

class TImage : public QWidget {
    Q_OBJECT
  public:
    enum class Fit { Stretch, Proportional, OwnSize };

    TImage(QWidget *parent, const char *name, QRect box, const QImage &picture, Fit fit);
    TImage(QWidget *parent, const char *name, QRect box, const Drawing &picture, Fit fit);

    // The rectangle the picture covers, in box coordinates.
    QRect targetRect() const;

    // The fitting rule on its own: the size a picture of `own` size takes in `box`.
    static QSize FittedSize(QSize own, QSize box, Fit fit);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QImage raster_;  // the raster picture, or the drawing's rendering at ratio 1
    QImage at2x_;    // the drawing's rendering at ratio 2; null for a raster picture
    Fit fit_;
};
