// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgDocument.h"

namespace {

// Fixed one-decimal numbers: the file is the same on every machine.
QString num(double v) { return QString::number(v, 'f', 1); }

QString pathData(const QPainterPath &shape) {
    QString d;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        if (e.isMoveTo()) {
            d += "M" + num(e.x) + " " + num(e.y);
        } else if (e.isLineTo()) {
            d += "L" + num(e.x) + " " + num(e.y);
        } else if (e.isCurveTo()) {
            // A cubic curve takes three elements: this one is the first control point, and the
            // next two hold the second control point and the end. Skipping those two below keeps
            // them from being read as elements of their own.
            const QPainterPath::Element c2 = shape.elementAt(i + 1), end = shape.elementAt(i + 2);
            d += "C" + num(e.x) + " " + num(e.y) + " " + num(c2.x) + " " + num(c2.y) + " " +
                 num(end.x) + " " + num(end.y);
            i += 2;
        }
    }
    return d;
}

}  // namespace

SvgDocument::SvgDocument(double widthMm, double heightMm)
    : widthMm_(widthMm), heightMm_(heightMm) {}

// Shapes are written in call order, so later ones cover earlier ones. The comment goes in
// unescaped and must not contain a double hyphen, which XML forbids there.
void SvgDocument::fill(const QPainterPath &shape, const QColor &colour, const char *comment) {
    if (comment) body_ += QString("  <!-- %1 -->\n").arg(comment);
    body_ +=
        QString("  <path fill=\"%1\"%2 d=\"%3\"/>\n")
            .arg(colour.name(), shape.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : "",
                 pathData(shape));
}

// Leaves the collected body unchanged, so it can be called again after more fills. The viewBox is
// ten times the size in millimetres: a width of 64.67 mm gives 646.7 units.
QByteArray SvgDocument::finish() const {
    const QString head =
        QString(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
            "width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %3 %4\">\n")
            .arg(QString::number(widthMm_, 'f', 2), QString::number(heightMm_, 'f', 2),
                 num(widthMm_ * 10), num(heightMm_ * 10));
    return (head + body_ + "</svg>\n").toUtf8();
}
