// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DefinitionForm.h"

#include "shell/controls/TLabel.h"
#include "shell/look/Palette.h"
#include "shell/look/TextStyles.h"

// Turns one definition record into a finished window: the caption, size, position and border go to
// the TForm base, and the constructor body then lays a single label over the client area.
TDefinitionForm::TDefinitionForm(const Definition &definition)
    : TForm({.caption = definition.caption,
             .size = definition.clientSize,
             .storedPosition = definition.storedPosition,
             .placement = definition.placement,
             .border = Border::Tool,
             .background = clBackground()}) {
    // ShotsTool names its screenshot files after this, so it must differ between windows.
    setObjectName(QLatin1String(definition.objectName));
    // labelBox is only a starting box, because the label then sizes itself to its text.
    Label10 = new TLabel(client(), "Label10", definition.labelBox, definition.text,
                         {.font = SansFont(24, FontStyle::Bold),
                          .color = clWindowText(),
                          .background = clSkyBlue,
                          .wordWrap = true,
                          .centred = true});
}
