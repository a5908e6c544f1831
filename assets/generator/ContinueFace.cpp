// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "ButtonPlate.h"
#include "Fonts.h"
#include "Pictures.h"
#include "ScriptLettering.h"

// "Продовжити" in joined handwriting, dark maroon ink.
// Handwriting on a button is written taller than the font's own proportions.
constexpr qreal kScriptTallness = 1.3;

QImage drawContinueFace(const FontFiles &fonts, qreal scale) {
    QImage face = drawButtonPlate(scale);
    // The same outline at every scale, made once (a run draws with one set of fonts).
    static const QPainterPath word =
        placeWord(joinedScript(loadFont(fonts.script, 100), "Продовжити"), kLongWordLeft,
                  kLongWordRight, kScriptTallness);
    QPainter painter(&face);
    if (scale != 1) painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(word, QColor(80, 20, 24));
    painter.end();
    checkSeeThroughCorner(face, "ContinueFace", scale);
    return face;
}
