// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include "Pictures.h"
#include "SoftLayer.h"

// The portrait of the about window: a friendly figure in a jacket and open-collared
// shirt, head and shoulders, on a light plain ground, lit softly from the upper left.
// Drawn, not photographed: the face is nobody's in particular.

namespace {

constexpr int kWidth = 460, kHeight = 581;

const QColor kGround(226, 232, 238);
const QColor kSkin(233, 190, 160);
const QColor kSkinLight(247, 216, 192);
const QColor kSkinShadow(196, 144, 116);
const QColor kHair(88, 58, 40);
const QColor kHairLight(138, 98, 66);
const QColor kJacket(54, 80, 118);
const QColor kJacketLight(82, 112, 152);
const QColor kShirt(236, 241, 246);
const QColor kShirtShadow(188, 200, 214);
const QColor kIris(92, 120, 96);
const QColor kLips(196, 112, 108);

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The face: an egg, broad at the cheekbones and rounded at the chin.
QPainterPath faceShape() {
    QPainterPath path(QPointF(230, 112));
    path.cubicTo(292, 112, 330, 160, 330, 236);
    path.cubicTo(330, 312, 286, 384, 230, 388);
    path.cubicTo(174, 384, 130, 312, 130, 236);
    path.cubicTo(130, 160, 168, 112, 230, 112);
    return path;
}

QPainterPath torsoShape() {
    QPainterPath path(QPointF(0, kHeight));
    path.lineTo(0, 520);
    path.cubicTo(20, 470, 90, 448, 176, 432);
    path.lineTo(284, 432);
    path.cubicTo(370, 448, 440, 470, 460, 520);
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

void drawGround(QPainter &p) {
    // Plain light ground, a shade brighter behind the head.
    QRadialGradient glow(QPointF(220, 220), 380);
    glow.setColorAt(0, kGround.lighter(104));
    glow.setColorAt(1, kGround);
    p.fillRect(QRect(0, 0, kWidth, kHeight), glow);
}

void drawShoulders(QPainter &p) {
    const QPainterPath torso = torsoShape();
    softFill(p, torso.translated(14, 10), QColor(0, 0, 0, 40), 14);  // cast on the ground
    QLinearGradient cloth(QPointF(60, 440), QPointF(420, 581));
    cloth.setColorAt(0, kJacketLight);
    cloth.setColorAt(1, kJacket.darker(125));
    p.fillPath(torso, cloth);

    // The shirt in the opening of the jacket, and its collar.
    QPainterPath shirt(QPointF(172, 436));
    shirt.lineTo(288, 436);
    shirt.lineTo(246, 581);
    shirt.lineTo(214, 581);
    shirt.closeSubpath();
    p.fillPath(shirt, kShirt);

    // Lapels fold over the shirt on both sides.
    QPainterPath leftLapel(QPointF(160, 440));
    leftLapel.lineTo(196, 456);
    leftLapel.lineTo(224, 581);
    leftLapel.lineTo(150, 581);
    leftLapel.cubicTo(150, 520, 140, 470, 160, 440);
    QPainterPath rightLapel(QPointF(300, 440));
    rightLapel.lineTo(264, 456);
    rightLapel.lineTo(236, 581);
    rightLapel.lineTo(310, 581);
    rightLapel.cubicTo(310, 520, 320, 470, 300, 440);
    p.fillPath(leftLapel, kJacketLight.lighter(108));
    p.fillPath(rightLapel, kJacket);
    softFill(p, leftLapel.translated(6, 4), QColor(0, 0, 0, 50), 5, shirt);
}

void drawNeck(QPainter &p) {
    QPainterPath neck(QPointF(182, 330));
    neck.lineTo(278, 330);
    neck.cubicTo(280, 384, 286, 420, 298, 440);
    neck.lineTo(230, 470);
    neck.lineTo(162, 440);
    neck.cubicTo(174, 420, 180, 384, 182, 330);
    p.fillPath(neck, kSkin.darker(104));
    // The jaw shades the neck below it.
    softFill(p, faceShape().translated(6, 30), QColor(150, 96, 76, 190), 9, neck);

    // Shirt collar around the neck.
    QPainterPath leftCollar(QPointF(170, 426));
    leftCollar.lineTo(228, 472);
    leftCollar.lineTo(196, 492);
    leftCollar.lineTo(158, 446);
    QPainterPath rightCollar(QPointF(290, 426));
    rightCollar.lineTo(232, 472);
    rightCollar.lineTo(264, 492);
    rightCollar.lineTo(302, 446);
    p.fillPath(leftCollar, kShirt);
    p.fillPath(rightCollar, kShirt.darker(108));
    p.strokePath(leftCollar, QPen(kShirtShadow, 2));
    p.strokePath(rightCollar, QPen(kShirtShadow, 2));
}

void drawEars(QPainter &p) {
    for (qreal x : {132.0, 328.0}) {
        QRadialGradient ear(QPointF(x, 252), 28);
        ear.setColorAt(0, kSkinShadow);
        ear.setColorAt(1, kSkin);
        p.fillPath(ellipse({x, 252}, 16, 30), ear);
    }
}

void drawFace(QPainter &p) {
    const QPainterPath face = faceShape();
    QRadialGradient skin(QPointF(200, 210), 200, QPointF(195, 200));
    skin.setColorAt(0, kSkinLight);
    skin.setColorAt(0.55, kSkin);
    skin.setColorAt(1, kSkinShadow);
    p.fillPath(face, skin);
    // Shadow along the right side of the face, away from the light.
    softFill(p, ellipse({350, 260}, 60, 150), QColor(160, 100, 80, 90), 18, face);
    // Warm cheeks.
    softFill(p, ellipse({178, 300}, 22, 16), QColor(226, 120, 110, 70), 10, face);
    softFill(p, ellipse({284, 300}, 22, 16), QColor(226, 120, 110, 70), 10, face);
}

void drawEye(QPainter &p, QPointF centre) {
    QPainterPath white(centre + QPointF(-22, 0));
    white.cubicTo(centre + QPointF(-12, -15), centre + QPointF(12, -15), centre + QPointF(22, 0));
    white.cubicTo(centre + QPointF(12, 11), centre + QPointF(-12, 11), centre + QPointF(-22, 0));
    p.fillPath(white, QColor(250, 248, 244));
    p.save();
    p.setClipPath(white);
    QRadialGradient iris(centre + QPointF(1, -1), 10);
    iris.setColorAt(0, kIris.lighter(130));
    iris.setColorAt(1, kIris.darker(130));
    p.fillPath(ellipse(centre + QPointF(1, -1), 10, 10), iris);
    p.fillPath(ellipse(centre + QPointF(1, -1), 4.5, 4.5), QColor(30, 26, 24));
    p.restore();
    p.fillPath(ellipse(centre + QPointF(-2, -4), 2.2, 2.2), Qt::white);
    // Upper lid line and lashes.
    QPainterPath lid(centre + QPointF(-23, 1));
    lid.cubicTo(centre + QPointF(-12, -17), centre + QPointF(12, -17), centre + QPointF(23, -1));
    p.strokePath(lid, QPen(QColor(60, 40, 32), 3.2, Qt::SolidLine, Qt::RoundCap));
}

void drawFeatures(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Eyebrows, lifted a little: a friendly, attentive look.
    const QPen brow(kHair, 7, Qt::SolidLine, Qt::RoundCap);
    QPainterPath leftBrow(QPointF(166, 208));
    leftBrow.quadTo(186, 194, 210, 202);
    QPainterPath rightBrow(QPointF(250, 202));
    rightBrow.quadTo(274, 194, 294, 208);
    p.strokePath(leftBrow, brow);
    p.strokePath(rightBrow, brow);

    drawEye(p, {189, 236});
    drawEye(p, {271, 236});

    // Nose: a soft shadow down its right side and under its tip, and the nostrils.
    QPainterPath noseSide(QPointF(240, 246));
    noseSide.cubicTo(246, 270, 254, 290, 248, 304);
    noseSide.lineTo(236, 306);
    noseSide.cubicTo(240, 290, 236, 268, 232, 248);
    softFill(p, noseSide, QColor(170, 110, 88, 130), 4);
    QPainterPath ridge(QPointF(242, 252));
    ridge.cubicTo(250, 276, 258, 292, 250, 302);
    ridge.cubicTo(244, 310, 226, 312, 214, 306);
    QPainterPathStroker line;
    line.setWidth(4);
    line.setCapStyle(Qt::RoundCap);
    softFill(p, line.createStroke(ridge), QColor(150, 90, 70, 140), 2);
    softFill(p, ellipse({224, 276}, 4, 22), QColor(255, 232, 214, 120), 4);  // bridge
    softFill(p, ellipse({230, 308}, 20, 6), QColor(160, 100, 80, 110), 4);
    p.fillPath(ellipse({218, 304}, 5, 3), QColor(150, 92, 76));
    p.fillPath(ellipse({242, 304}, 5, 3), QColor(150, 92, 76));

    // A closed, warm smile.
    QPainterPath mouth(QPointF(196, 334));
    mouth.cubicTo(214, 350, 246, 350, 264, 334);
    mouth.cubicTo(248, 362, 212, 362, 196, 334);
    p.fillPath(mouth, kLips);
    QPainterPath parting(QPointF(194, 333));
    parting.cubicTo(214, 349, 246, 349, 266, 333);
    p.strokePath(parting, QPen(QColor(130, 62, 58), 2.6, Qt::SolidLine, Qt::RoundCap));
    softFill(p, ellipse({230, 364}, 16, 5), QColor(170, 110, 88, 90), 4);  // under the lip
}

void drawHair(QPainter &p) {
    // Short hair with a side parting: a full cap over the crown, a fringe swept to the
    // right, and short sideburns down to the tops of the ears.
    QPainterPath hair(QPointF(137, 268));
    hair.cubicTo(110, 190, 130, 96, 222, 84);
    hair.cubicTo(300, 74, 352, 140, 334, 256);
    hair.cubicTo(330, 226, 326, 200, 316, 184);
    hair.cubicTo(284, 186, 236, 176, 204, 150);
    hair.cubicTo(186, 166, 160, 178, 150, 196);
    hair.cubicTo(144, 214, 142, 236, 138, 268);
    hair.closeSubpath();
    softFill(p, hair.translated(3, 9), QColor(120, 70, 50, 110), 6, faceShape());
    QLinearGradient shade(QPointF(150, 90), QPointF(320, 240));
    shade.setColorAt(0, kHairLight);
    shade.setColorAt(0.5, kHair);
    shade.setColorAt(1, kHair.darker(135));
    p.fillPath(hair, shade);
    // Soft sheen where the light falls on the crown.
    QPainterPath sheen(QPointF(168, 118));
    sheen.cubicTo(196, 96, 250, 94, 282, 110);
    sheen.cubicTo(246, 108, 204, 114, 176, 134);
    sheen.closeSubpath();
    softFill(p, sheen, QColor(200, 160, 120, 120), 7, hair);
}

}  // namespace

QImage drawAboutPicture() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawGround(p);
    drawShoulders(p);
    drawNeck(p);
    drawEars(p);
    drawFace(p);
    drawFeatures(p);
    drawHair(p);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}
