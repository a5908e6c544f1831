#pragma once
// Setting formula characters in line by measuring the font in use, so that a formula
// built from separate labels reads as one line whatever the font's metrics.
#include <QFontMetricsF>
#include <cmath>
#include <initializer_list>

#include "shell/TLabel.h"

// Moves each label up or down so that its text stands on the reference's baseline.
inline void AlignBaselines(const TLabel *reference, std::initializer_list<TLabel *> labels) {
    const qreal baseline = reference->y() + reference->baselineAt(0);
    for (TLabel *label : labels)
        label->move(label->x(), int(std::lround(baseline - label->baselineAt(0))));
}

// Sets a multiplication dot midway between two letters, raised to half the height of
// their small letters.
inline void PlaceMultiplicationDot(TLabel *dot, const TLabel *left, const TLabel *right) {
    const QRectF glyph = QFontMetricsF(dot->look().font).tightBoundingRect(dot->text());
    const qreal letterBaseline = left->y() + left->baselineAt(0);
    const qreal middleHeight = QFontMetricsF(left->look().font).xHeight() / 2;
    const qreal centreX = (left->geometry().right() + 1 + right->x()) / 2.0;
    const qreal centreY = letterBaseline - middleHeight;
    dot->move(int(std::lround(centreX - glyph.center().x())),
              int(std::lround(centreY - dot->baselineAt(0) - glyph.center().y())));
}
