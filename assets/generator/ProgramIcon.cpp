// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <array>

#include "Noise.h"
#include "Pictures.h"

// The program icon: on white, a faint sketch of a melting ice cube and a thermometer,
// coarsely dithered into light and dark grey dots and short strokes, with the joule's
// symbol "Дж" in black at the lower right. Only white, the two greys and black occur.

namespace {

constexpr int kSize = 32;
constexpr std::uint32_t kSeed = 7321;
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

// "Дж", 17 × 12 pixels, its top row on row 19 and its left column on column 13.
constexpr int kLettersLeft = 13, kLettersTop = 19;
constexpr std::array<const char *, 12> kLetters = {
    "...######........",  //
    "...##..##........",  //
    "...##..##........",  //
    "..##...##.#..#..#",  //
    "..##...##.##.#.##",  //
    "..##...##..#####.",  //
    ".##....##...###..",  //
    ".##....##..#####.",  //
    "#########.##.#.##",  //
    "#########.#..#..#",  //
    "##.....##........",  //
    "#.......#........",  //
};

// The sketch in shades of grey (0 white, 1 black), drawn smoothly before dithering.
QImage sketch() {
    QImage image(kSize, kSize, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 90, 90), 1.4));
    // An ice cube seen from above and the side.
    painter.drawPolygon(QPolygonF({{4, 9}, {12, 5}, {20, 8}, {12, 12}}));
    painter.drawPolyline(QPolygonF({{4, 9}, {4, 18}, {12, 22}, {20, 17}, {20, 8}}));
    painter.drawLine(QPointF(12, 12), QPointF(12, 22));
    // Meltwater running from it.
    painter.setPen(QPen(QColor(150, 150, 150), 1.2));
    painter.drawEllipse(QPointF(7, 25), 4.5, 1.6);
    painter.drawEllipse(QPointF(16, 26), 2.2, 1.0);
    // A thermometer to the right.
    painter.setPen(QPen(QColor(100, 100, 100), 1.2));
    painter.drawRoundedRect(QRectF(24.5, 2.5, 3, 12), 1.5, 1.5);
    painter.setBrush(QColor(110, 110, 110));
    painter.drawEllipse(QPointF(26, 15.5), 2.3, 2.3);
    // Faint shading of the cube's side and a wash over the paper.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(205, 205, 205));
    painter.drawPolygon(QPolygonF({{12, 12}, {20, 8}, {20, 17}, {12, 22}}));
    return image;
}

}  // namespace

QImage drawProgramIcon() {
    const QImage shades = sketch();
    QImage icon(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Random thresholds turn the smooth shades into an irregular scatter of dots,
            // and a thin sprinkle of light dots covers the paper everywhere.
            const double darkness = 1 - qGray(shades.pixel(x, y)) / 255.0;
            const double jitter = latticeRandom(kSeed, x, y);
            QColor colour = kWhite;
            if (darkness > 0.35 + 0.35 * jitter)
                colour = kDarkGrey;
            else if (darkness > 0.08 + 0.25 * jitter)
                colour = kLightGrey;
            else if (latticeRandom(kSeed + 1, x, y) < 0.07)
                colour = kLightGrey;
            icon.setPixelColor(x, y, colour);
        }
    }
    // A white margin of one pixel keeps the letters clear of the sketch.
    for (int row = 0; row < int(kLetters.size()); ++row)
        for (int col = 0; kLetters[row][col]; ++col)
            if (kLetters[row][col] == '#')
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = kLettersLeft + col + dx, y = kLettersTop + row + dy;
                        if (x >= 0 && x < kSize && y >= 0 && y < kSize)
                            icon.setPixelColor(x, y, kWhite);
                    }
    for (int row = 0; row < int(kLetters.size()); ++row)
        for (int col = 0; kLetters[row][col]; ++col)
            if (kLetters[row][col] == '#')
                icon.setPixelColor(kLettersLeft + col, kLettersTop + row, kBlack);
    return icon;
}
