// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting formula characters in line, and letters into the gaps of a sentence, by
// measuring the font in use, so that labels laid over one another read as one text
// whatever the font's metrics.
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "shell/controls/TLabel.h"

// Sets each letter into the next gap of the sentence, in reading order: centred on the
// gap and standing on its baseline. A gap is a run of three or more blanks (a double
// blank after a comma is not one). Where the gaps fall depends on how the sentence wraps
// with the font in use, so they are measured, never taken from the designed boxes.
inline void SetLettersIntoGaps(const TLabel *sentence, std::initializer_list<TLabel *> letters) {
    const QString &text = sentence->text();
    auto letter = letters.begin();
    for (int i = 0; i < text.size() && letter != letters.end();) {
        int end = i;
        while (end < text.size() && text[end] == u' ') ++end;
        if (end - i >= 3) {
            const QRectF gap = sentence->textRect(i, end - i);
            const qreal x = gap.center().x() - (*letter)->width() / 2.0;
            const qreal y = sentence->baselineAt(i) - (*letter)->baselineAt(0);
            (*letter)->move(sentence->x() + int(std::lround(x)),
                            sentence->y() + int(std::lround(y)));
            ++letter;
        }
        i = end > i ? end : i + 1;
    }
}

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

// Moves the denominator's labels down together, where needed, so that their letters
// stand clear below the numerator's fraction bar (its underline), by the bar's
// thickness; a denominator already clear of it keeps its place.
inline void SetBelowFractionBar(const TLabel *numerator, std::initializer_list<TLabel *> labels) {
    const QRectF bar = numerator->underlineRect(0).translated(numerator->pos());
    qreal inkTop = bar.bottom() + bar.height();
    for (const TLabel *label : labels)
        inkTop = std::min(inkTop, label->y() + label->inkRect(0).top());
    const int dy = int(std::ceil(bar.bottom() + bar.height() - inkTop));
    if (dy <= 0) return;
    for (TLabel *label : labels) label->move(label->x(), label->y() + dy);
}
