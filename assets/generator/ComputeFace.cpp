// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainter>

#include "ButtonPlate.h"
#include "Fonts.h"
#include "Pictures.h"
#include "ScriptLettering.h"

// "Обчислити" in joined handwriting, black ink with a grey sheen across the upper half
// of the letters, as on glossy lacquer.
// Handwriting on a button is written taller than the font's own proportions.
constexpr qreal kScriptTallness = 1.3;

QImage drawComputeFace(const FontFiles &fonts, qreal scale) {
    QImage face = drawButtonPlate(scale);
    // The same outline at every scale, made once (a run draws with one set of fonts).
    static const QPainterPath word =
        placeWord(joinedScript(loadFont(fonts.script, 100), "Обчислити"), kLongWordLeft,
                  kLongWordRight, kScriptTallness);
    const QRectF box = word.boundingRect();
    QLinearGradient sheen(box.topLeft(), box.bottomLeft());
    sheen.setColorAt(0.0, QColor(0, 0, 0));
    sheen.setColorAt(0.25, QColor(40, 40, 40));
    sheen.setColorAt(0.42, QColor(128, 128, 128));
    sheen.setColorAt(0.58, QColor(30, 30, 30));
    sheen.setColorAt(1.0, QColor(0, 0, 0));
    QPainter painter(&face);
    if (scale != 1) painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(word, sheen);
    painter.end();
    checkSeeThroughCorner(face, "ComputeFace", scale);
    return face;
}
