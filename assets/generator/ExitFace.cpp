// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "EmbossedCapitals.h"
#include "Fonts.h"
#include "Pictures.h"

// Paints the red capitals over a fresh button plate in unscaled coordinates, which the painter
// multiplies by scale; painting must end before the corner check reads the image.
QImage drawExitFace(const FontFiles &fonts, qreal scale) {
    QImage face = drawButtonPlate(scale);
    QPainter painter(&face);
    if (scale != 1) painter.scale(scale, scale);
    paintEmbossedCapitals(painter, fonts.rounded, "ВИХІД", kLongWordLeft, kLongWordRight);
    painter.end();
    checkSeeThroughCorner(face, "ExitFace", scale);
    return face;
}
