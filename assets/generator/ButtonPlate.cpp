// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPlate.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The plate is a tile lit from the top left. Each inner pixel belongs to the edge it
// is nearest to (the bands meet on mitred diagonals, like a bevelled frame) and takes
// that edge's band colour; a one-pixel rim closes the tile.

namespace {

const QColor kMiddle(160, 199, 239);
const QColor kTopLight(218, 235, 250);   // row 1, fading to the middle by row 9
const QColor kLeftLight(196, 224, 248);  // column 1, fading by column 9
const QColor kBottomShadow(42, 52, 62);  // rows 29 to 31, darkening from row 23
const QColor kRightShadow(68, 82, 95);   // column 83, darkening from column 75
const QColor kRimTop(201, 222, 251);
const QColor kRimLeft(157, 193, 249);
const QColor kRimBottom(82, 113, 174);
const QColor kRimRight(84, 113, 163);
// The bottom-left corner: a blend of the two rims that meet there, which no other
// pixel of a face has. The buttons treat it as see-through.
const QColor kSeeThrough(120, 153, 212);

QColor mix(const QColor &from, const QColor &to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(std::lround(from.red() + (to.red() - from.red()) * t),
                  std::lround(from.green() + (to.green() - from.green()) * t),
                  std::lround(from.blue() + (to.blue() - from.blue()) * t));
}

// At a pixel of the plate's own grid, or between them (a device pixel of a scaled plate).
QColor innerColour(qreal x, qreal y) {
    const int right = kFaceWidth - 2, bottom = kFaceHeight - 2;  // last inner column and row
    const qreal toTop = y - 1, toLeft = x - 1, toBottom = bottom - y, toRight = right - x;
    const qreal nearest = std::min({toTop, toLeft, toBottom, toRight});
    if (nearest == toTop) return mix(kTopLight, kMiddle, toTop / 8.0);
    if (nearest == toLeft) return mix(kLeftLight, kMiddle, toLeft / 8.0);
    if (nearest == toBottom) return mix(kMiddle, kBottomShadow, (8 - toBottom) / 6.0);
    return mix(kMiddle, kRightShadow, (8 - toRight) / 8.0);
}

// Where a device pixel's centre falls on the plate's own grid.
qreal OnGrid(int devicePixel, qreal scale) { return (devicePixel + 0.5) / scale - 0.5; }

// Whether the pixel's centre falls on the plate's bottom-left pixel.
bool InCorner(int px, int py, qreal scale) {
    return OnGrid(px, scale) < 0.5 && OnGrid(py, scale) >= kFaceHeight - 1.5;
}

// The plate for a screen of ratio `scale`: each device pixel takes the colour of the
// point of the plate's grid under its centre, the rim the pixels whose centre falls on
// the outer row or column, the bands their fades at that point.
QImage drawScaledButtonPlate(qreal scale) {
    const int width = qRound(kFaceWidth * scale), height = qRound(kFaceHeight * scale);
    QImage plate(width, height, QImage::Format_RGB32);
    const qreal right = kFaceWidth - 1, bottom = kFaceHeight - 1;
    for (int py = 0; py < height; ++py) {
        const qreal y = OnGrid(py, scale);
        for (int px = 0; px < width; ++px) {
            const qreal x = OnGrid(px, scale);
            const bool top = y < 0.5, low = y >= bottom - 0.5, left = x < 0.5,
                       far = x >= right - 0.5;
            QColor colour;
            if (top)
                colour = far ? kRimRight : kRimTop;
            else if (low)
                colour = left ? kSeeThrough : kRimBottom;
            else if (left)
                colour = kRimLeft;
            else if (far)
                colour = kRimRight;
            else
                colour = innerColour(x, y);
            plate.setPixelColor(px, py, colour);
        }
    }
    return plate;
}

}  // namespace

QImage drawButtonPlate(qreal scale) {
    if (scale != 1) return drawScaledButtonPlate(scale);
    QImage plate(kFaceWidth, kFaceHeight, QImage::Format_RGB32);
    const int right = kFaceWidth - 1, bottom = kFaceHeight - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            QColor colour;
            if (y == 0)
                colour = x == right ? kRimRight : kRimTop;
            else if (y == bottom)
                colour = x == 0 ? kSeeThrough : kRimBottom;
            else if (x == 0)
                colour = kRimLeft;
            else if (x == right)
                colour = kRimRight;
            else
                colour = innerColour(x, y);
            plate.setPixelColor(x, y, colour);
        }
    }
    return plate;
}

QPainterPath placeWord(const QPainterPath &word, qreal left, qreal right, qreal tallness,
                       qreal centreY) {
    const QRectF box = word.boundingRect();
    const qreal scale = (right - left) / box.width();
    QTransform map;
    map.translate(left, centreY - box.height() * scale * tallness / 2);
    map.scale(scale, scale * tallness);
    map.translate(-box.left(), -box.top());
    return map.map(word);
}

void checkSeeThroughCorner(const QImage &face, const char *name, qreal scale) {
    const QRgb corner = face.pixel(0, face.height() - 1);
    int count = 0;
    bool elsewhere = false;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const bool match = face.pixel(x, y) == corner;
            count += match;
            elsewhere |= match != InCorner(x, y, scale);
        }
    if (elsewhere) {
        std::fprintf(stderr, "%s at %g: the see-through colour occurs %d times\n", name, scale,
                     count);
        std::exit(3);
    }
}
