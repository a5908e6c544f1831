// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "EmbossedCapitals.h"
#include "Fonts.h"
#include "Pictures.h"

// "OK" in the capitals of the exit face, centred over columns 27 to 56.
QImage drawOkFace(const FontFiles &fonts, qreal scale) {
    QImage face = drawButtonPlate(scale);
    QPainter painter(&face);
    if (scale != 1) painter.scale(scale, scale);
    paintEmbossedCapitals(painter, fonts.rounded, "OK", 27, 57);
    painter.end();
    checkSeeThroughCorner(face, "OkFace", scale);
    return face;
}
