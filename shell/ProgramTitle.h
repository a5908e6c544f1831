// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's title, shown by the error box: the running program's file name
// without its folder, cut before its first ".", every character after the first in
// lower case ("PROGRAM.EXE" gives "Program").
#include <QString>

QString ProgramTitleFromPath(const QString &executablePath);

// The title of this running program.
QString ProgramTitle();
