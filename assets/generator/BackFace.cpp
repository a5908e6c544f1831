// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "Fonts.h"
#include "Pictures.h"

// "Спочатку" in a thin oblique sans, plain red.
QImage drawBackFace(const FontFiles &fonts, qreal scale) {
    QImage face = drawButtonPlate(scale);
    // The same outline at every scale, made once (a run draws with one set of fonts).
    static const QPainterPath word = placeWord(
        textPath(loadFont(fonts.thinItalic, 100), "Спочатку", {}), kLongWordLeft, kLongWordRight);
    QPainter painter(&face);
    if (scale != 1) painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(word, QColor(237, 23, 38));
    painter.end();
    checkSeeThroughCorner(face, "BackFace", scale);
    return face;
}
