// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbossedCapitals.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPathStroker>

#include "ButtonPlate.h"
#include "Fonts.h"

namespace {

const QColor kRed(230, 13, 27);
const QColor kDarkRed(60, 5, 10);
// The font's bold weight is thickened by this share of the em, with round joins,
// to make the capitals heavy without losing their rounded ends.
constexpr qreal kExtraWeight = 0.05;
// Extra space between the capitals, as a share of the em: it keeps the heavy letters
// apart and the word low enough to stand between the plate's bands.
constexpr qreal kLetterGap = 0.2;

}  // namespace

void paintEmbossedCapitals(QPainter &painter, const QString &fontFile, const QString &word,
                           qreal left, qreal right) {
    // The same outline at every scale, made once for each word.
    static QHash<QString, QPainterPath> outlines;
    const QString key = QString("%1 %2 %3 %4").arg(fontFile, word).arg(left).arg(right);
    if (!outlines.contains(key)) {
        const QRawFont font = loadFont(fontFile, 100);
        const QPainterPath thin = textPath(font, word, {}, kLetterGap * font.pixelSize());
        QPainterPathStroker pen;
        pen.setWidth(kExtraWeight * font.pixelSize());
        pen.setJoinStyle(Qt::RoundJoin);
        outlines.insert(key, placeWord(thin.united(pen.createStroke(thin)), left, right));
    }
    const QPainterPath &heavy = outlines[key];

    // Each letter is lit from above: its upper part is plain red, its lower edge dark red.
    const QRectF box = heavy.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0.0, kRed);
    shade.setColorAt(0.5, kRed);
    shade.setColorAt(1.0, kDarkRed);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(heavy.translated(-0.6, -0.6), QColor(255, 190, 190));
    painter.fillPath(heavy.translated(0.8, 0.8), kDarkRed);
    painter.fillPath(heavy, shade);
    painter.restore();
}
