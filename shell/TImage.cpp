/*
 * Shows one picture, raster or vector, in a fixed box that lets mouse events through to what lies
 * behind it. Each constructor sets one of the two sources, and a non-null vector_ decides which is
 * drawn. Every paint works out the target rectangle afresh from the picture's own size, the box
 * and the fit, anchored at the top left.
 */
#include "shell/TImage.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget *parent, const char *name, QRect box, const QImage &picture, Fit fit)
    : QWidget(parent), raster_(picture), fit_(fit) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box);
}

// Only the renderer's address is kept, so the renderer must outlive this widget.
TImage::TImage(QWidget *parent, const char *name, QRect box, QSvgRenderer &picture, Fit fit)
    : QWidget(parent), vector_(&picture), fit_(fit) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box);
}

QSize TImage::FittedSize(QSize own, QSize box, Fit fit) {
    if (fit == Fit::Stretch) return box;
    // Proportional only shrinks: a picture that fits the box in both directions keeps its own
    // size.
    if (fit == Fit::Proportional && (own.width() > box.width() || own.height() > box.height())) {
        const double aspect = double(own.width()) / own.height();
        int w, h;
        if (own.width() > own.height()) {
            w = box.width();
            h = int(box.width() / aspect);
            // Filling the width can still leave the height too large: 125x100 in a 50x30 box gives
            // 50x40 first, then 37x30, the fraction of 37.5 being cut off.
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
    const QSize own = vector_ ? vector_->defaultSize() : raster_.size();
    return QRect(QPoint(0, 0), FittedSize(own, size(), fit_));
}

void TImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setClipRect(rect());
    const QRect target = targetRect();
    if (vector_) {
        painter.setRenderHint(QPainter::Antialiasing);
        vector_->render(&painter, target);
    } else if (!raster_.isNull()) {
        // Unsmoothed: every target pixel takes the colour of the source pixel it falls on.
        painter.drawImage(target, raster_);
    }
}
