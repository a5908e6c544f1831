// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Pictures.h"

// Soft marbling: a field of broad swirls made by bending sine bands with noise, then
// coloured so that fixed shares of the area fall to turquoise, medium blue and navy.
// Every colour has red 2, so no pixel has any red to speak of.

namespace {

constexpr int kSize = 94;
constexpr std::uint32_t kSeed = 20240611;

const QColor kNavy(2, 13, 93);
const QColor kBlue(2, 73, 160);
const QColor kTurquoise(2, 190, 203);

// Shares of the area below which the field is navy, then blue; the rest is turquoise.
constexpr double kNavyShare = 0.21;
constexpr double kBlueShare = 0.25;
// Half-width of the soft edge between two colours, in field units.
constexpr double kSoftness = 0.07;

// Turns the point about a centre, most near the centre: one swirl of the marbling.
void twist(double &u, double &v, double cu, double cv, double turn, double radius) {
    const double du = u - cu, dv = v - cv;
    const double angle = turn * std::exp(-(du * du + dv * dv) / (radius * radius));
    u = cu + du * std::cos(angle) - dv * std::sin(angle);
    v = cv + du * std::sin(angle) + dv * std::cos(angle);
}

double swirlField(int x, int y) {
    double u = x / double(kSize), v = y / double(kSize);
    const double clouds = fractalNoise(kSeed + 3, u * 4.5, v * 4.5, 5);
    twist(u, v, 0.30, 0.35, 2.6, 0.32);
    twist(u, v, 0.75, 0.70, -2.2, 0.30);
    // Slow noise bends the swirled bands a little more, so that no two look alike.
    u += 0.25 * (fractalNoise(kSeed, u * 2.5, v * 2.5, 3) - 0.5);
    v += 0.25 * (fractalNoise(kSeed + 1, u * 2.5 + 7, v * 2.5, 3) - 0.5);
    const double bands = 0.5 + 0.5 * std::sin((u * 0.8 + v * 1.1) * 2 * M_PI * 1.3);
    return 0.6 * bands + 0.4 * clouds;
}

QColor mixColour(const QColor &a, const QColor &b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(std::lround(a.red() + (b.red() - a.red()) * t),
                  std::lround(a.green() + (b.green() - a.green()) * t),
                  std::lround(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace

QImage drawBackgroundTexture() {
    std::vector<double> field(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) field[y * kSize + x] = swirlField(x, y);

    std::vector<double> sorted = field;
    std::sort(sorted.begin(), sorted.end());
    const double navyTop = sorted[std::size_t(kNavyShare * sorted.size())];
    const double blueTop = sorted[std::size_t((kNavyShare + kBlueShare) * sorted.size())];

    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double f = field[y * kSize + x];
            // Faint clouds inside the turquoise keep the broad light areas from looking flat.
            const double haze = 0.3 * std::pow(fractalNoise(kSeed + 4, x / 16.0, y / 16.0, 4), 2);
            const QColor colour =
                f < (navyTop + blueTop) / 2
                    ? mixColour(kNavy, kBlue, (f - navyTop + kSoftness) / (2 * kSoftness))
                    : mixColour(kBlue, kTurquoise,
                                std::min(1.0, (f - blueTop + kSoftness) / (2 * kSoftness)) - haze);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}
