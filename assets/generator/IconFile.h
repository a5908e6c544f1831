// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon as a Windows icon file, for the program's own resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An icon file holding each image, square and at most 256 pixels wide, as a PNG entry.
QByteArray iconFile(const QList<QImage> &images);
