// SPDX-License-Identifier: GPL-3.0-or-later
// Joined handwriting made from a calligraphic italic whose letters stand apart:
// the letters are set close and each is tied to the next by a thin drawn stroke
// along the baseline, as a pen would run on without lifting.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

// Outline of the joined word on a baseline at y = 0, starting at x = 0.
QPainterPath joinedScript(const QRawFont &font, const QString &word);
