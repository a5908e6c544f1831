// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "EmbossedCapitals.h"
#include "Fonts.h"
#include "Pictures.h"

// "OK" in the capitals of the exit face, centred over columns 27 to 56.
QImage drawOkFace(const FontFiles &fonts) {
    QImage face = drawButtonPlate();
    QPainter painter(&face);
    paintEmbossedCapitals(painter, fonts.rounded, "OK", 27, 57);
    painter.end();
    checkSeeThroughCorner(face, "OkFace");
    return face;
}
