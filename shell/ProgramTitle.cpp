// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramTitleFromPath(const QString &executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    // Only the first dot counts: "a.b.exe" gives "a", and a name that starts with a dot gives an
    // empty title.
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ProgramTitle() {
    // Where the program is no file the system can find (a browser page), the name it
    // was started by.
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) path = QCoreApplication::arguments().value(0);
    return ProgramTitleFromPath(path);
}
