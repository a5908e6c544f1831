// SPDX-License-Identifier: GPL-3.0-or-later
// A small SVG writer for pictures made only of filled shapes: each shape is a
// QPainterPath written out as one <path> with a solid fill colour and no stroke.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QString>

class SvgDocument {
  public:
    // widthMm × heightMm on paper, drawn in user units of a tenth of a millimetre.
    SvgDocument(double widthMm, double heightMm);

    void fill(const QPainterPath &shape, const QColor &colour, const char *comment = nullptr);
    QByteArray finish() const;

  private:
    QString body_;
    double widthMm_, heightMm_;
};
