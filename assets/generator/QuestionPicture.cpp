// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "SvgDocument.h"

// The snowman of the question window, as a vector picture of filled shapes only: even
// the black outlines are brush-stroke shapes, not pens. There is no ground: around the
// figure the window shows through. Units are tenths of a millimetre.

namespace {

constexpr double kWidthMm = 64.67, kHeightMm = 83.61;

const QColor kSnow(255, 255, 255);
const QColor kSnowShade(121, 205, 225);
const QColor kInk(0, 0, 0);
const QColor kPotBlue(38, 103, 173);
const QColor kPotShade(39, 46, 84);
const QColor kCarrot(255, 101, 0);
const QColor kTwig(116, 77, 54);
const QColor kGroundShadow(204, 204, 204);

struct Ball {
    QPointF centre;
    double radius;
};
const Ball kBottom{{300, 628}, 150};
const Ball kMiddle{{302, 418}, 108};
const Ball kHead{{304, 250}, 80};

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A stroke of a round brush along a line: it swells from a thin start, wavers a little
// in width as a hand-held brush does, and tapers off at its end.
QPainterPath brushStroke(const QList<QPointF> &line, double width, std::uint32_t seed) {
    QList<QPointF> left, right;
    const int n = int(line.size());
    for (int i = 0; i < n; ++i) {
        const QPointF along = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
        const double length = std::hypot(along.x(), along.y());
        const QPointF normal(-along.y() / length, along.x() / length);
        const double t = i / double(n - 1);
        const double taper = std::pow(std::sin(M_PI * (0.04 + 0.92 * t)), 0.6);
        const double waver = 0.75 + 0.5 * valueNoise(seed, t * 5, 0.5);
        const double half = width / 2 * taper * waver;
        left.append(line[i] + normal * half);
        right.prepend(line[i] - normal * half);
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(left + right));
    path.closeSubpath();
    return path;
}

// Points along an arc of a wobbly circle, angles in degrees clockwise from the right.
QList<QPointF> wobblyArc(const Ball &ball, double from, double to, double wobble,
                         std::uint32_t seed) {
    QList<QPointF> points;
    constexpr int kSteps = 72;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = (from + (to - from) * i / kSteps) * M_PI / 180;
        const double r = ball.radius * (1 + wobble * (valueNoise(seed, i / 9.0, 0) - 0.5));
        points.append(ball.centre + QPointF(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

// A snowball: white, shaded light blue on its lower right, ringed by two loose brush
// strokes that overlap and leave the ring a little open, as drawn in a hurry.
void snowball(SvgDocument &svg, const Ball &ball, std::uint32_t seed) {
    svg.fill(circle(ball.centre, ball.radius), kSnow, "snowball");
    const QPointF lit = ball.centre - QPointF(0.2, 0.24) * ball.radius;
    svg.fill(circle(ball.centre, ball.radius).subtracted(circle(lit, ball.radius * 0.93)),
             kSnowShade);
    const double stroke = std::max(9.0, ball.radius * 0.11);
    svg.fill(brushStroke(wobblyArc(ball, 150, 395, 0.05, seed), stroke, seed + 1), kInk);
    svg.fill(brushStroke(wobblyArc(ball, 380, 520, 0.07, seed + 2), stroke * 0.8, seed + 3), kInk);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// An outline of even thickness around a shape, itself a filled shape.
QPainterPath outlineOf(const QPainterPath &shape, double width) {
    QPainterPathStroker pen;
    pen.setWidth(width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen.createStroke(shape);
}

// The upturned pot worn as a hat, tipped a little, its handle sticking out on the left.
void potHat(SvgDocument &svg) {
    QTransform tip;
    tip.translate(304, 150);
    tip.rotate(-7);
    tip.translate(-304, -150);

    QPainterPath handle;
    handle.addRoundedRect(QRectF(140, 92, 110, 24), 12, 12);
    handle = QTransform().translate(195, 104).rotate(-12).translate(-195, -104).map(handle);
    const QPainterPath body = polygon({{238, 58}, {370, 58}, {384, 176}, {224, 176}});
    const QPainterPath rim = polygon({{210, 166}, {398, 166}, {398, 192}, {210, 192}});
    // Dark navy shading down the right side of the body and the rim.
    const QPainterPath bodyShade = polygon({{335, 58}, {370, 58}, {384, 176}, {343, 176}});
    const QPainterPath rimShade = polygon({{350, 166}, {398, 166}, {398, 192}, {350, 192}});

    for (const QPainterPath &part : {handle, body, rim})
        svg.fill(tip.map(outlineOf(part, 13)), kInk, part == handle ? "pot hat" : nullptr);
    svg.fill(tip.map(handle), kPotBlue);
    svg.fill(tip.map(body), kPotBlue);
    svg.fill(tip.map(bodyShade), kPotShade);
    svg.fill(tip.map(outlineOf(rim, 11)), kInk);
    svg.fill(tip.map(rim), kPotBlue);
    svg.fill(tip.map(rimShade), kPotShade);
}

QPainterPath blob(QPointF centre, double rx, double ry, double turn) {
    QPainterPath path;
    path.addEllipse(QPointF(), rx, ry);
    return QTransform().translate(centre.x(), centre.y()).rotate(turn).map(path);
}

void face(SvgDocument &svg) {
    svg.fill(blob({276, 232}, 11, 13, 10), kInk, "coal eyes");
    svg.fill(blob({330, 228}, 11, 13, -10), kInk);
    // The carrot: a long orange cone pointing to the right, ringed in black.
    QPainterPath carrot;
    carrot.moveTo(300, 252);
    carrot.cubicTo(330, 246, 380, 258, 412, 280);
    carrot.cubicTo(380, 282, 334, 284, 304, 276);
    carrot.cubicTo(294, 272, 292, 257, 300, 252);
    svg.fill(outlineOf(carrot, 9), kInk, "carrot nose");
    svg.fill(carrot, kCarrot);
}

void coalButtons(SvgDocument &svg) {
    svg.fill(blob({304, 362}, 13, 12, 20), kInk, "coal buttons");
    svg.fill(blob({309, 418}, 13, 12, -15), kInk);
    svg.fill(blob({306, 474}, 13, 12, 30), kInk);
}

// One arm raised on the right: a black stick forking into brown twigs at its end.
void raisedArm(SvgDocument &svg) {
    auto line = [](QPointF from, QPointF to) {
        QList<QPointF> points;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // A slight bow makes the stick look grown rather than ruled.
            const QPointF bow =
                QPointF(to.y() - from.y(), from.x() - to.x()) * 0.06 * std::sin(M_PI * t);
            points.append(from + (to - from) * t + bow);
        }
        return points;
    };
    svg.fill(brushStroke(line({392, 392}, {552, 214}), 22, 41), kInk, "raised twig arm");
    const QList<std::pair<QPointF, QPointF>> twigs = {
        {{540, 228}, {566, 150}},
        {{546, 220}, {616, 178}},
        {{548, 222}, {622, 236}},
        {{462, 294}, {494, 240}},
    };
    std::uint32_t seed = 50;
    for (const auto &[from, to] : twigs) {
        const QPainterPath twig = brushStroke(line(from, to), 13, seed++);
        svg.fill(outlineOf(twig, 6), kInk);
        svg.fill(twig, kTwig);
    }
}

}  // namespace

QByteArray drawQuestionPicture() {
    SvgDocument svg(kWidthMm, kHeightMm);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(318, 782), 250, 34);
    svg.fill(shadow, kGroundShadow, "shadow on the snow");
    raisedArm(svg);
    snowball(svg, kBottom, 11);
    snowball(svg, kMiddle, 21);
    coalButtons(svg);
    snowball(svg, kHead, 31);
    face(svg);
    potHat(svg);
    return svg.finish();
}
