// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-reader interface of the edit boxes (TEdit): the name, states and text of a
// single-line edit, with the text offered as one run from its first character to its
// last, so that a reader speaks the whole text, last character included.
#include <QAccessibleInterface>

class QWidget;

QAccessibleInterface *NewEditInterface(QWidget *edit);
