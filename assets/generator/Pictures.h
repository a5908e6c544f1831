// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing functions of every picture of the program, one source file each.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

struct FontFiles;

QImage drawFrameStrip();
QImage drawBackgroundTexture();
QImage drawTriangleDiagram(const FontFiles &fonts);
QByteArray drawQuestionPicture();  // SVG document
// The question window shows the snowman stretched over a box of this size.
constexpr QSize kQuestionPictureBox(177, 225);
QImage drawAboutPicture();
QImage drawContinueFace(const FontFiles &fonts, qreal scale = 1);
QImage drawExitFace(const FontFiles &fonts, qreal scale = 1);
QImage drawComputeFace(const FontFiles &fonts, qreal scale = 1);
QImage drawBackFace(const FontFiles &fonts, qreal scale = 1);
QImage drawOkFace(const FontFiles &fonts, qreal scale = 1);
QImage drawProgramIcon();
// The button faces above are drawn for screens of ratio `scale` as well (ButtonPlate.h).
