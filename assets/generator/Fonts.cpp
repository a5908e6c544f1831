// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <cstdio>
#include <cstdlib>

// Opens a font straight from its file or ends the program, then joins glyph outlines into one path
// along a moving pen.
QRawFont loadFont(const QString &file, qreal pixelSize) {
    QRawFont font(file, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot read font %s\n", qPrintable(file));
        std::exit(2);
    }
    return font;
}

QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin,
                      qreal extraSpacing) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen = origin;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        // With an advance of 60 and spacing of 20, the next glyph starts 80 further on; the last
        // gap moves nothing.
        pen += advances[i] + QPointF(extraSpacing, 0);
    }
    return path;
}
