// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every picture at its own size and enlarged, each with its name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

struct FontFiles;

struct SheetEntry {
    QString name;
    QImage image;
};

QImage drawContactSheet(const QList<SheetEntry> &rasters, const QByteArray &svg,
                        const FontFiles &fonts);
