// SPDX-License-Identifier: GPL-3.0-or-later
#include "Noise.h"

#include <cmath>

namespace {

// Hashes a seed and a lattice point into a repeatable number, blends the four corners around a
// position into smooth noise, and sums finer layers of that, keeping no state between calls.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double latticeRandom(std::uint32_t seed, int x, int y) {
    const std::uint32_t h = mix(seed ^ mix(static_cast<std::uint32_t>(x) * 0x9e3779b9U ^
                                           mix(static_cast<std::uint32_t>(y) + 0x632be5abU)));
    return (h >> 8) / double(1 << 24);
}

double valueNoise(std::uint32_t seed, double x, double y) {
    // A bare cast would round towards zero; with floor, x = -0.25 lies in cell -1 at fraction
    // 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top =
        latticeRandom(seed, ix, iy) * (1 - tx) + latticeRandom(seed, ix + 1, iy) * tx;
    const double bottom =
        latticeRandom(seed, ix, iy + 1) * (1 - tx) + latticeRandom(seed, ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(std::uint32_t seed, double x, double y, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(seed + 977U * i, x, y) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    // Two octaves weigh 1 + 0.5 = 1.5; octaves must be at least 1, or this divides 0 by 0.
    return sum / total;
}
