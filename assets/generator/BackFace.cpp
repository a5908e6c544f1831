// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "Fonts.h"
#include "Pictures.h"

// "Спочатку" in a thin oblique sans, plain red.
QImage drawBackFace(const FontFiles &fonts) {
    QImage face = drawButtonPlate();
    // The 100-pixel size and empty origin cancel out: placeWord rescales the outline to span
    // columns 5 to 79, keeping its proportions.
    const QPainterPath word = placeWord(textPath(loadFont(fonts.thinItalic, 100), "Спочатку", {}),
                                        kLongWordLeft, kLongWordRight);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(word, QColor(237, 23, 38));
    // Painting must finish before the check counts the face's pixels.
    painter.end();
    checkSeeThroughCorner(face, "BackFace");
    return face;
}
