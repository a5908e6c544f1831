// SPDX-License-Identifier: GPL-3.0-or-later
// The light blue plate that all five button faces share, and the placing of a word on it.
#pragma once

#include <QImage>
#include <QPainterPath>

#include "assets/FaceScales.h"

constexpr int kFaceWidth = 85;
constexpr int kFaceHeight = 33;

// The plate without a word: rim, lit bands, shadow bands and the see-through corner.
// At a scale other than 1 it is drawn for a screen of that ratio, (85 × 33) × scale
// device pixels rounded, each band as wide as the scale makes it, its fades smooth.
QImage drawButtonPlate(qreal scale = 1);

// Scales a word's outline so that it spans columns left to right, its box centred on
// row centreY; tallness > 1 makes the letters that much taller than the font draws them.
QPainterPath placeWord(const QPainterPath &word, qreal left, qreal right, qreal tallness = 1,
                       qreal centreY = 16.5);

// Long words run across nearly the whole plate; short ones are centred over these columns.
constexpr qreal kLongWordLeft = 5, kLongWordRight = 79;

// Ends the generator if the word painted over the see-through corner's colour anywhere:
// the button treats every pixel of that colour as see-through.
// At a scale other than 1 the corner is the block of pixels that scaled corner covers.
void checkSeeThroughCorner(const QImage &face, const char *name, qreal scale = 1);
