// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/DevicePixels.h"

#include <qpa/qplatformwindow.h>

#include <QWindow>
#include <cmath>

namespace {
// The window's client box in device pixels as the window system holds it: scaling the
// toolkit's box can be a pixel off, because the toolkit rounds the other way.
QRect NativeBox(const QWindow *window) {
    return window->handle() ? window->handle()->geometry() : window->geometry();
}

// A coordinate counted from the window's corner, of a window `scaled` units long that
// is `device` pixels long: its far edge is the window's, everything else scaled.
int Scaled(int offset, int scaled, int device, qreal ratio) {
    return offset == scaled ? device : qRound(offset * ratio);
}
}  // namespace

QRect OnDevice(const QRect &scaled, const QWindow *window) {
    if (!window) return scaled;
    const qreal ratio = window->devicePixelRatio();
    const QRect frame = window->geometry(), device = NativeBox(window);
    const QPoint from = scaled.topLeft() - frame.topLeft();
    const QPoint to = from + QPoint(scaled.width(), scaled.height());
    const QPoint topLeft(Scaled(from.x(), frame.width(), device.width(), ratio),
                         Scaled(from.y(), frame.height(), device.height(), ratio));
    const QPoint bottomRight(Scaled(to.x(), frame.width(), device.width(), ratio),
                             Scaled(to.y(), frame.height(), device.height(), ratio));
    return QRect(device.topLeft() + topLeft, device.topLeft() + bottomRight - QPoint(1, 1));
}

QPoint FromDevice(QPoint device, const QWindow *window) {
    if (!window) return device;
    const QPointF scaled =
        QPointF(device - NativeBox(window).topLeft()) / window->devicePixelRatio();
    return window->geometry().topLeft() +
           QPoint(int(std::floor(scaled.x())), int(std::floor(scaled.y())));
}
