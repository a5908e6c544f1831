// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design shared by the twelve definition windows: one text, centred in lines on
// its own sky-blue box that fits the text, in a window of the desktop colour.
#include "shell/controls/TForm.h"

class TLabel;

class TDefinitionForm : public TForm {
    Q_OBJECT
  public:
    struct Definition {
        const char *objectName;
        QString caption;
        QSize clientSize;
        QPoint storedPosition;
        Placement placement;
        QRect labelBox;  // before the label sizes itself to its text
        QString text;
    };
    explicit TDefinitionForm(const Definition &definition);

    TLabel *Label10;
};
