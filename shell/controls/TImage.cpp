// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TImage.h"

#include <QPainter>
#include <cmath>

#include "shell/look/PictureCatalogue.h"

namespace {
// The rectangle, in the painter's units, whose device pixels are all those that `box`
// touches, its edges rounded outwards to whole device pixels.
QRectF CoveringDevicePixels(const QPainter &painter, const QRect &box) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(box));
    const QRectF whole(QPointF(std::floor(onDevice.left()), std::floor(onDevice.top())),
                       QPointF(std::ceil(onDevice.right()), std::ceil(onDevice.bottom())));
    return toDevice.inverted().mapRect(whole);
}
}  // namespace

TImage::TImage(QWidget *parent, const char *name, QRect box, const QImage &picture, Fit fit)
    : QWidget(parent), raster_(picture), fit_(fit) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box);
}

TImage::TImage(QWidget *parent, const char *name, QRect box, const Drawing &picture, Fit fit)
    : QWidget(parent), raster_(picture.at1x), at2x_(picture.at2x), fit_(fit) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box);
}

QSize TImage::FittedSize(QSize own, QSize box, Fit fit) {
    if (fit == Fit::Stretch) return box;
    if (fit == Fit::Proportional && (own.width() > box.width() || own.height() > box.height())) {
        const double aspect = double(own.width()) / own.height();
        int w, h;
        if (own.width() > own.height()) {
            w = box.width();
            h = int(box.width() / aspect);
            if (h > box.height()) {
                h = box.height();
                w = int(box.height() * aspect);
            }
        } else {
            h = box.height();
            w = int(box.height() * aspect);
            if (w > box.width()) {
                w = box.width();
                h = int(box.width() / aspect);
            }
        }
        return {w, h};
    }
    return own;
}

QRect TImage::targetRect() const {
    return QRect(QPoint(0, 0), FittedSize(raster_.size(), size(), fit_));
}

void TImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect target = targetRect();
    if (at2x_.isNull()) {
        // Unsmoothed: every target pixel takes the colour of the source pixel it falls on.
        if (raster_.isNull()) return;
        if (fit_ == Fit::Stretch) {
            // A stretched picture covers every device pixel its box touches: on a screen
            // of fractional ratio the box's edges fall inside device pixels, which would
            // otherwise stay unpainted between two pictures or at the window's edge.
            painter.drawImage(CoveringDevicePixels(painter, target), raster_);
            return;
        }
        painter.setClipRect(rect());
        painter.drawImage(target, raster_);
        return;
    }
    painter.setClipRect(rect());
    // A drawing: how many device pixels the target spans tells the screen's ratio (and
    // any scaling of the painter). Up to one device pixel per unit the 1x rendering,
    // beyond that the 2x one; smoothed unless its pixels meet the device's one to one.
    const QSizeF onDevice = painter.deviceTransform().mapRect(QRectF(target)).size();
    const QImage &rendering = onDevice.width() <= target.width() ? raster_ : at2x_;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, onDevice != QSizeF(rendering.size()));
    painter.drawImage(target, rendering);
}
