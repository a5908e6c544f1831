// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded smooth noise for the cloudy and sketchy pictures. Integer hashing only, so
// every build on every machine gives the same values.
#pragma once

#include <cstdint>

// A pseudo-random number in [0, 1) fixed by its seed and two lattice coordinates.
double latticeRandom(std::uint32_t seed, int x, int y);

// Smoothly interpolated value noise in [0, 1], one lattice cell per unit.
double valueNoise(std::uint32_t seed, double x, double y);

// Sum of `octaves` layers of value noise, each twice as fine and half as strong; in [0, 1].
double fractalNoise(std::uint32_t seed, double x, double y, int octaves);
