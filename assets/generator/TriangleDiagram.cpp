// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "Fonts.h"
#include "Pictures.h"

// The magic triangle of Q = m·с·(t₂ − t₁): Q in the top cell over the three factors in
// the band below; the cell of m is tinted as the quantity being covered.

namespace {

constexpr int kWidth = 589, kHeight = 349;
const QPointF kApex(294.5, 5);
const QPointF kBaseLeft(6, 343);
const QPointF kBaseRight(583, 343);
constexpr qreal kMiddleY = 174;        // the line that cuts off the top cell
constexpr qreal kFirstDivider = 196;   // about a third of the width
constexpr qreal kSecondDivider = 314;  // a little over half of the width
constexpr qreal kLineWidth = 3.5;

const QColor kSpringGreen(0, 255, 128);
const QColor kCoveredCell(128, 128, 255);

// Where a side of the triangle crosses the height y.
qreal leftSideAt(qreal y) {
    return kBaseLeft.x() +
           (kApex.x() - kBaseLeft.x()) * (kBaseLeft.y() - y) / (kBaseLeft.y() - kApex.y());
}
qreal rightSideAt(qreal y) {
    return kBaseRight.x() -
           (kBaseRight.x() - kApex.x()) * (kBaseRight.y() - y) / (kBaseRight.y() - kApex.y());
}

// Puts a text outline with its box centred on a point.
QPainterPath centredOn(const QPainterPath &text, QPointF centre) {
    return text.translated(centre - text.boundingRect().center());
}

}  // namespace

QImage drawTriangleDiagram(const FontFiles &fonts) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPolygonF triangle({kApex, kBaseRight, kBaseLeft});
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSpringGreen);
    painter.drawPolygon(triangle);
    painter.setBrush(kCoveredCell);
    painter.drawPolygon(QPolygonF({{leftSideAt(kMiddleY), kMiddleY},
                                   {kFirstDivider, kMiddleY},
                                   {kFirstDivider, kBaseLeft.y()},
                                   kBaseLeft}));

    QPen line(Qt::black, kLineWidth);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);
    painter.drawLine(QPointF(leftSideAt(kMiddleY), kMiddleY),
                     QPointF(rightSideAt(kMiddleY), kMiddleY));
    painter.drawLine(QPointF(kFirstDivider, kMiddleY), QPointF(kFirstDivider, kBaseLeft.y()));
    painter.drawLine(QPointF(kSecondDivider, kMiddleY), QPointF(kSecondDivider, kBaseLeft.y()));

    // Bold italic serif letters, each centred in its cell.
    const QRawFont big = loadFont(fonts.serif, 150);
    const QRawFont letters = loadFont(fonts.serif, 100);
    const QRawFont factor = loadFont(fonts.serif, 66);
    const QRawFont index = loadFont(fonts.serif, 40);
    const qreal bandY = (kMiddleY + kBaseLeft.y()) / 2 + 4;

    QPainterPath text;
    text.addPath(centredOn(textPath(big, "Q", {}), {kApex.x() + 4, 112}));
    text.addPath(centredOn(textPath(letters, "m", {}),
                           {(leftSideAt(bandY) + kFirstDivider) / 2 + 4, bandY}));
    text.addPath(
        centredOn(textPath(letters, "с", {}), {(kFirstDivider + kSecondDivider) / 2, bandY}));

    // (t₂−t₁): the indices are set smaller and lowered, as a pupil writes them.
    QPainterPath difference;
    QPointF pen(0, 0);
    // Each piece is followed by a gap, as a share of its own em, that suits the italic slant.
    auto append = [&](const QRawFont &font, const QString &part, qreal drop, qreal gap) {
        const QPainterPath piece = textPath(font, part, pen + QPointF(0, drop));
        difference.addPath(piece);
        pen.rx() = piece.boundingRect().right() + gap * font.pixelSize();
    };
    append(factor, "(t", 0, 0.0);
    append(index, "2", 12, 0.1);
    append(factor, "\u2212t", 0, 0.0);
    append(index, "1", 12, 0.3);
    append(factor, ")", 0, 0);
    text.addPath(centredOn(difference, {(kSecondDivider + rightSideAt(bandY)) / 2 - 8, bandY + 4}));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(text);
    return image;
}
