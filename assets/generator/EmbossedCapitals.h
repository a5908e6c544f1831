// SPDX-License-Identifier: GPL-3.0-or-later
// Heavy rounded red capitals that stand out of the plate like embossed letters:
// bright red above, darkening towards their lower edges, with a dark rim below right.
#pragma once

#include <QPainter>
#include <QString>

void paintEmbossedCapitals(QPainter &painter, const QString &fontFile, const QString &word,
                           qreal left, qreal right);
