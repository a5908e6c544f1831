// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's fixed colours under the names the window designs use, and the few
// system colours, which are taken from the platform's palette when drawn.
#include <QColor>

inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clPurple{128, 0, 128};
inline const QColor clYellow{255, 255, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clTeal{0, 128, 128};

// The single colour of the frame strips.
inline const QColor FrameBlue{0, 114, 184};

QColor clWindowText();     // text in windows
QColor clHighlightText();  // text on a selection
QColor clBtnFace();        // face of push buttons
QColor clBtnShadow();      // dark edge of a bevel
QColor clBtnHighlight();   // light edge of a bevel
// The desktop background. Desktops here have no such system colour, so the classic
// slate blue of a plain desktop stands in for it.
QColor clBackground();
