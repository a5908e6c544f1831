// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text styles. The window designs name two classic faces; both are drawn with one
// sans-serif face that has every Ukrainian letter and is built into the program, so
// every machine shows the same letters at the same sizes.
#include <QFont>

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// Registers the built-in faces with the font database, each unless the system has the
// very same face; call once before any window.
void RegisterFonts();

// A font whose characters are `pixels` high (the em size, without leading).
QFont SansFont(int pixels, FontStyle style = FontStyle::Regular, bool underline = false);

// The default font of every window: 11 px regular.
QFont WindowDefaultFont();
