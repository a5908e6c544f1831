// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit finds its fonts through fontconfig, the program asks the same
// configuration whether the system has a face.
#include <fontconfig/fontconfig.h>

#include "shell/desktop/SystemFonts.h"

bool SystemHasFace(const char *family, const char *style, int fontVersion) {
    FcPattern *pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style,
                       FC_FONTVERSION, FcTypeInteger, fontVersion, static_cast<char *>(nullptr));
    FcObjectSet *wanted = FcObjectSetBuild(FC_FILE, static_cast<char *>(nullptr));
    // The system's fonts only, not those the program registered itself.
    FcFontSet *system = FcConfigGetFonts(nullptr, FcSetSystem);
    FcFontSet *found =
        pattern && wanted && system ? FcFontSetList(nullptr, &system, 1, pattern, wanted) : nullptr;
    const bool has = found && found->nfont > 0;
    if (found) FcFontSetDestroy(found);
    if (wanted) FcObjectSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
    return has;
}
