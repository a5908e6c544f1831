// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system's font configuration holds; the one place that asks fontconfig
// (SystemFontsFontconfig.cpp; SystemFontsNone.cpp where the toolkit has none).

// Whether the system's own fonts (not those the program registered) have a face of this
// family, style and version (the font revision fontconfig reports).
bool SystemHasFace(const char *family, const char *style, int fontVersion);
