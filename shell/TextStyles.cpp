/*
 * Registers the embedded Liberation Sans faces and builds the fonts that use them. SansFont only
 * names the family, so RegisterFonts must have run for the embedded faces to be found.
 */
#include "shell/TextStyles.h"

#include <QFontDatabase>
#include <QString>

namespace {
const QString &Family() {
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}
}  // namespace

void RegisterFonts() {
    // Makes repeated calls harmless: each file is added to the font database once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSans-Italic.ttf",
                             ":/fonts/LiberationSans-BoldItalic.ttf"}) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QFont SansFont(int pixels, FontStyle style, bool underline) {
    QFont font(Family());
    // Sized in pixels, so the text does not grow with the screen's dots per inch as a point size
    // would.
    font.setPixelSize(pixels);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont WindowDefaultFont() { return SansFont(11); }
