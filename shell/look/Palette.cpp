// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look/Palette.h"

#include <QGuiApplication>
#include <QPalette>

// Looks up each system colour in the application palette at every call, so a caller that keeps the
// result misses later palette changes; only clBackground is a constant.
QColor clWindowText() { return QGuiApplication::palette().color(QPalette::WindowText); }
QColor clHighlightText() { return QGuiApplication::palette().color(QPalette::HighlightedText); }
QColor clBtnFace() { return QGuiApplication::palette().color(QPalette::Button); }
QColor clBtnShadow() { return QGuiApplication::palette().color(QPalette::Dark); }
QColor clBtnHighlight() { return QGuiApplication::palette().color(QPalette::Light); }
QColor clBackground() { return QColor(58, 110, 165); }
