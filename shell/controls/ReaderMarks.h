// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told beyond each control's own interface: decoration it
// skips, and formulas built of separate letters that it reads as one phrase.
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;

// The widget is decoration (a frame strip, a texture): readers do not see it.
void HideFromReader(QWidget *decoration);
// The parts (sibling labels) are read as one phrase: the first part stands for the
// whole, covering all of their boxes, and the others are hidden from readers.
void ReadAsOnePhrase(const QString &phrase, std::initializer_list<QWidget *> parts);

// Readers describe the widget by the texts of the parts (labels), in this order, once
// the last part has a text: a result box then also tells what the result identifies.
void DescribeBy(QWidget *widget, std::initializer_list<QWidget *> parts);
// A part's text changed: readers learn that the widget it describes has a new
// description.
void DescriptionPartChanged(QWidget *part);

bool IsHiddenFromReader(const QWidget *widget);
// The widget is a part of another widget's description (DescribeBy).
bool DescribesAnother(const QWidget *widget);
// The phrase this widget stands for, or an empty string.
QString ReaderPhrase(const QWidget *widget);
// The description readers get from DescribeBy, or an empty string.
QString ReaderDescription(const QWidget *widget);
// The box a reader is told of, in the parent's coordinates: for a phrase, the union
// of its parts' boxes.
QRect ReaderGeometry(const QWidget *widget);
