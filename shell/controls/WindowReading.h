// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of a window as one text, for screen readers: what the pupil sees in it, in
// reading order, row by row. A reader meets it where the window holds the keyboard
// focus itself (it has no control to take it): its "where am I" and its reading of
// everything then give the window whole. An unpainted, empty-sized child that no list
// of the window's content holds, so that flat review meets every text once.
#include <QWidget>

class WindowReading : public QWidget {
    Q_OBJECT
  public:
    explicit WindowReading(QWidget *window);

    // The window's reading, made on its first use.
    static WindowReading *Of(QWidget *window);
};
