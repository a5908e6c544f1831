// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture button: a raised push-button frame with a face picture and no text. It
// never takes the keyboard focus; a click counts when the mouse button is released
// over it, and each press of a double click counts as a click of its own. On a scaled
// screen it shows the face drawn for that scale, one device pixel to one.
#include <QImage>
#include <QRect>
#include <QWidget>

#include "shell/look/PictureCatalogue.h"

class TSpeedButton : public QWidget {
    Q_OBJECT
  public:
    // `word` is the word on the face, the button's name for a screen reader.
    TSpeedButton(QWidget *parent, const char *name, QRect box, const Face &face,
                 const QString &word);

    bool isDown() const { return down_; }
    const Face &face() const { return face_; }
    // Where the face's top-left corner stands in the box.
    QPoint facePosition() const;

  public slots:
    void click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

  private:
    void setDown(bool down);

    const Face &face_;
    bool down_ = false;      // drawn pressed
    bool tracking_ = false;  // the left button went down on this button
};
