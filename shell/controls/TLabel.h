// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label without a window of its own: one text in one style, drawn by its window in
// creation order. Building one measures nothing: it lays its text out when it is first
// needed (its window is about to be shown, or its text is asked where it stands), and
// again only when the text changes: single-line, or broken at blanks into lines no
// wider than its stored width.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class TLabel : public QWidget {
    Q_OBJECT
  public:
    struct Look {
        QFont font;
        QColor color;
        bool opaque = true;     // fill the box with `background` before the text
        QColor background;      // the colour of the window or panel behind it
        bool wordWrap = false;  // break at blanks within the stored width
        bool centred = false;   // centre every line in the box
        bool autoSize = true;   // take the size of the laid-out text, keeping left and top
    };

    TLabel(QWidget *parent, const char *name, QRect box, const QString &text, const Look &look);

    QString text() const { return text_; }
    void setText(const QString &text);
    const Look &look() const { return look_; }

    // Where the characters [from, from + count) of the text stand, in label
    // coordinates, on the line that holds `from`; the height is that of the line.
    QRectF textRect(int from, int count) const;
    // The baseline of the line that holds character `index`, in label coordinates.
    qreal baselineAt(int index) const;
    int lineCount() const;
    QString lineText(int line) const;
    // The ink of the characters drawn on a line, as tight as their outlines, in label
    // coordinates.
    QRectF inkRect(int line) const;
    // The underline of a line, in label coordinates: where the font puts it, or lower
    // where a letter reaches down to it, so that as a fraction bar it lies clear below
    // the letters. Empty when the font is not underlined.
    QRectF underlineRect(int line) const;

    // Measures the text and takes the resulting size, if that has not been done yet.
    void layOut() const;

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    struct Line {
        int start = 0;   // index of the first character in text_
        int length = 0;  // characters drawn on this line (trailing blanks dropped)
        qreal width = 0;
    };
    void measure();
    int lineOf(int index) const;
    qreal lineLeft(const Line &line) const;

    QString text_;
    Look look_;
    int wrapWidth_;  // the stored width, the limit for word wrapping
    QVector<Line> lines_;
    qreal ascent_ = 0, lineHeight_ = 0;
    bool measured_ = false;
};
