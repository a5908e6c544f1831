// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftLayer.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// One box pass along rows (or, with transposed indexing, columns) of 32-bit pixels.
void boxPass(QImage &image, int radius, bool alongRows) {
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    const int window = 2 * radius + 1;
    // Holds the line as it was: the loop below overwrites pixels that the sliding window must
    // still subtract.
    std::vector<QRgb> source(length);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> QRgb & {
            const int x = alongRows ? i : line, y = alongRows ? line : i;
            return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) source[i] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Beyond either end the edge pixel repeats, so the window holds the same number of
            // samples everywhere and the borders do not darken.
            const QRgb p = source[std::clamp(i, 0, length - 1)];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // Fills the window for position 0. Each step then adds one pixel and drops one, so the
        // cost per pixel does not grow with the radius: with radius 1 the window goes from -1..1
        // to 0..2.
        for (int i = -radius; i <= radius; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            at(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

}  // namespace

void blur(QImage &image, int radius) {
    if (radius <= 0) return;
    // Repeated box averages come close to a Gaussian bell. Each pass spreads colour by radius, so
    // radius 4 reaches 12 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

void softFill(QPainter &painter, const QPainterPath &shape, const QColor &colour, int radius,
              const QPainterPath &clip) {
    QImage layer(painter.device()->width(), painter.device()->height(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before blur works on the layer's pixels directly.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.fillPath(shape, colour);
    }
    blur(layer, radius);
    painter.save();
    // Clipping comes after the blur, so the clip's own edge stays crisp; restore then brings back
    // the caller's clip.
    if (!clip.isEmpty()) painter.setClipPath(clip);
    painter.drawImage(0, 0, layer);
    painter.restore();
}
