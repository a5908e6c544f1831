#include "windows/Unit8.h"

#include "shell/Palette.h"

TForm8::TForm8()
    : TForm({.caption = QStringLiteral("Про програму"),
             .size = {316, 253},
             .storedPosition = {250, 152},
             .placement = Placement::Centred,
             .border = Border::Tool,
             .background = clSkyBlue}) {
    setObjectName(QStringLiteral("Form8"));
}
