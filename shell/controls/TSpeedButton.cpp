// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TSpeedButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/look/Palette.h"

namespace {
// Division that drops the fraction toward zero, as the face placement needs it.
int Half(int n) { return n / 2; }

// The classic 2-pixel push-button bevel: light over dark when raised, the other way
// round when sunken.
void DrawBevel(QPainter &painter, const QRect &box, bool sunken) {
    // The Light pair goes along the top and left edges, the Dark pair along the bottom and right;
    // when sunken, the Light names therefore hold the darker colours.
    const QColor outerLight = sunken ? QColor(Qt::black) : clBtnHighlight();
    const QColor innerLight = sunken ? clBtnShadow() : clBtnFace().lighter(108);
    const QColor outerDark = sunken ? clBtnHighlight() : QColor(Qt::black);
    const QColor innerDark = sunken ? clBtnFace().lighter(108) : clBtnShadow();
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    auto edge = [&](int inset, const QColor &light, const QColor &dark) {
        painter.fillRect(QRect(QPoint(l + inset, t + inset), QPoint(r - inset - 1, t + inset)),
                         light);
        painter.fillRect(QRect(QPoint(l + inset, t + inset), QPoint(l + inset, b - inset - 1)),
                         light);
        // QRect's two corners are inclusive. The light bars stop one pixel short, so the dark bars
        // own the top-right and bottom-left corners.
        painter.fillRect(QRect(QPoint(l + inset, b - inset), QPoint(r - inset, b - inset)), dark);
        painter.fillRect(QRect(QPoint(r - inset, t + inset), QPoint(r - inset, b - inset)), dark);
    };
    edge(0, outerLight, outerDark);
    edge(1, innerLight, innerDark);
}
}  // namespace

TSpeedButton::TSpeedButton(QWidget *parent, const char *name, QRect box, const Face &face,
                           const QString &word)
    : QWidget(parent), face_(face) {
    setObjectName(QLatin1String(name));
    setAccessibleName(word);
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(box);
}

QPoint TSpeedButton::facePosition() const {
    // The 2 skips the bevel, and the + 1 gives an odd spare pixel to the left: width 25 with a
    // 16-pixel face gives 2 + 6 / 2 = 5, leaving 3 pixels inside the bevel on the left and 2 on
    // the right.
    const int x = 2 + Half(width() - 4 - face_.at1x.width() + 1);
    const int y = 2 + Half(height() - 4 - face_.at1x.height() + 1);
    return down_ ? QPoint(x + 1, y + 1) : QPoint(x, y);
}

void TSpeedButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace());
    DrawBevel(painter, rect(), down_);
    painter.setClipRect(rect());
    const QTransform toDevice = painter.deviceTransform();
    const QImage scaled = face_.forRatio(toDevice.m11());
    if (scaled.isNull()) {
        painter.drawImage(facePosition(), face_.at1x);
        return;
    }
    // The face drawn for this scale, its corner on a whole device pixel, one to one.
    const QPointF corner = toDevice.map(QPointF(facePosition()));
    // At ratio 1.5 a face at x = 5 maps to 7.5 and is rounded to 8; without the rounding its
    // pixels would straddle device pixels and blur.
    const QRectF onDevice(QPointF(qRound(corner.x()), qRound(corner.y())), scaled.size());
    painter.drawImage(toDevice.inverted().mapRect(onDevice), scaled);
}

void TSpeedButton::setDown(bool down) {
    // Mouse moves call this repeatedly, so an unchanged state must not cause a repaint.
    if (down == down_) return;
    down_ = down;
    update();
}

void TSpeedButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    tracking_ = true;
    setDown(true);
}

// Qt delivers the second press of a quick pair as a double click; without this, that click would
// be lost.
void TSpeedButton::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void TSpeedButton::mouseMoveEvent(QMouseEvent *event) {
    // Qt keeps sending moves here while the button is held, even outside the box, so the face
    // rises on leaving and sinks on return.
    if (tracking_) setDown(rect().contains(event->position().toPoint()));
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !tracking_) return;
    tracking_ = false;
    const bool over = rect().contains(event->position().toPoint());
    setDown(false);
    // Emitted last, with the state already reset, so a slot finds the button raised and may start
    // anything.
    if (over) emit clicked();
}
