// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boxes and points on the screen in device pixels, the window system's own units (what
// the X server reports), from the toolkit's scaled units and back. A window's box is the
// one the window system holds; a box inside it is scaled from the window's corner. At
// ratio 1 nothing changes.
#include <QPoint>
#include <QRect>

class QWindow;

// `scaled` is a box on the screen in scaled units within (or being) the top-level
// `window`.
QRect OnDevice(const QRect &scaled, const QWindow *window);
QPoint FromDevice(QPoint device, const QWindow *window);
