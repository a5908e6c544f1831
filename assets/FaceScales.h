// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales of screen besides 1 for which every button face is drawn at build time, as
// the buttons show it there, one device pixel to one (`NAME-125.pixels` and so on).
inline constexpr double kFaceScales[] = {1.25, 1.5, 1.75, 2};
