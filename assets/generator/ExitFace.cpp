// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "EmbossedCapitals.h"
#include "Fonts.h"
#include "Pictures.h"

// Letters a fresh plate with embossed capitals, ending the painter before the corner check counts
// pixels and the image is returned.
QImage drawExitFace(const FontFiles &fonts) {
    QImage face = drawButtonPlate();
    QPainter painter(&face);
    paintEmbossedCapitals(painter, fonts.rounded, "ВИХІД", kLongWordLeft, kLongWordRight);
    painter.end();
    checkSeeThroughCorner(face, "ExitFace");
    return face;
}
