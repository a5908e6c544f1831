// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptLettering.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <limits>

namespace {

// The letters move this share of the em closer than the font sets them.
constexpr qreal kTighten = 0.01;
// Width of a joining stroke, as a share of the em.
constexpr qreal kJoinWidth = 0.045;
// Extra width all round the letters, as a share of the em.
constexpr qreal kInkSpread = 0.04;

// The outline point of a letter farthest to the right (or left) within a band of heights.
QPointF extremePoint(const QPainterPath &glyph, qreal top, qreal bottom, bool rightmost) {
    QPointF best(rightmost ? -std::numeric_limits<qreal>::max() : std::numeric_limits<qreal>::max(),
                 0);
    bool found = false;
    for (const QPolygonF &polygon : glyph.toFillPolygons()) {
        for (const QPointF &p : polygon) {
            if (p.y() < top || p.y() > bottom) continue;
            if (rightmost ? p.x() > best.x() : p.x() < best.x()) best = p, found = true;
        }
    }
    return found ? best : QPointF();
}

}  // namespace

QPainterPath joinedScript(const QRawFont &font, const QString &word) {
    const qreal em = font.pixelSize();
    const qreal xHeight = font.xHeight();
    const QList<quint32> glyphs = font.glyphIndexesForString(word);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);

    QList<QPainterPath> letters;
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        letters.append(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x() - kTighten * em;
    }

    QPainterPath word_path;
    for (const QPainterPath &letter : letters) word_path.addPath(letter);

    // Each stroke leaves a letter low on its right and rises into the next one's left side.
    QPainterPath joins;
    for (qsizetype i = 0; i + 1 < letters.size(); ++i) {
        const QPointF exit = extremePoint(letters[i], -0.45 * xHeight, 0.02 * em, true);
        const QPointF entry = extremePoint(letters[i + 1], -0.85 * xHeight, -0.25 * xHeight, false);
        if (exit.isNull() || entry.isNull() || entry.x() <= exit.x() - 0.1 * em) continue;
        QPainterPath stroke(exit - QPointF(0.03 * em, 0));
        stroke.cubicTo(exit + QPointF(0.08 * em, 0.10 * xHeight),
                       entry - QPointF(0.12 * em, -0.1 * xHeight), entry + QPointF(0.03 * em, 0));
        joins.addPath(stroke);
    }
    QPainterPathStroker pen;
    pen.setWidth(kJoinWidth * em);
    pen.setCapStyle(Qt::RoundCap);
    // A slightly broader nib than the font's keeps the small lettering legible.
    word_path = word_path.united(pen.createStroke(joins));
    QPainterPathStroker nib;
    nib.setWidth(kInkSpread * em);
    nib.setJoinStyle(Qt::RoundJoin);
    return word_path.united(nib.createStroke(word_path));
}
