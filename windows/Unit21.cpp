#include "windows/Unit21.h"

#include "shell/Palette.h"

TForm21::TForm21()
    : TForm({.caption = QStringLiteral("Магічний трикутник"),
             .size = {777, 498},
             .storedPosition = {153, 189},
             .placement = Placement::StoredPosition,
             .border = Border::Sizeable,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form21"));
}
