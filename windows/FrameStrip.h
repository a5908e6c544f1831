// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame strip: a picture box showing the one-colour frame picture stretched to its
// box. Boxes may reach past the client area; what lies outside is cut off. Strips are
// decoration, hidden from screen readers.
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TImage.h"
#include "shell/look/PictureCatalogue.h"

inline TImage *FrameStrip(QWidget *parent, const char *name, QRect box) {
    auto *strip =
        new TImage(parent, name, box, RasterPicture(PictureName::FrameStrip), TImage::Fit::Stretch);
    HideFromReader(strip);
    return strip;
}
