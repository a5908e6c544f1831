// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One face built into the program: where it lies in the resources, and what names it
// and tells its version apart (the font revision of its 'head' table, as fontconfig
// reports it), known without reading the face.
struct EmbeddedFace {
    const char *resource;
    const char *family;
    const char *style;
    int fontVersion;
};
