// SPDX-License-Identifier: GPL-3.0-or-later
// The font files the lettering is drawn with, and glyph outlines taken straight
// from them, so that no font matching of the machine can change a picture.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

struct FontFiles {
    QString script;      // calligraphic italic with Cyrillic letters
    QString thinItalic;  // light oblique sans
    QString rounded;     // heavy rounded sans
    QString serif;       // bold italic serif
    QString label;       // plain sans for captions
};

// Loads a font file at a pixel size without hinting; exits with a message if unreadable.
QRawFont loadFont(const QString &file, qreal pixelSize);

// Outline of a text set on a baseline starting at origin, with extra space between letters.
QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin,
                      qreal extraSpacing = 0);
