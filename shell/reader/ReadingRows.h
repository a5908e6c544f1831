// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Things laid out on a window in the rows the eye reads them in: from top to bottom, each
// row from left to right. A thing joins a row when its top lies above the middle of the
// row's first thing.
#include <QList>
#include <QRect>
#include <algorithm>

template <typename T, typename BoxOf>
QList<QList<T>> ReadingRows(QList<T> items, BoxOf boxOf) {
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        const QRect ra = boxOf(a), rb = boxOf(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QList<T>> rows;
    for (qsizetype rowStart = 0; rowStart < items.size();) {
        const QRect first = boxOf(items[rowStart]);
        const int middle = first.top() + first.height() / 2;
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < items.size() && boxOf(items[rowEnd]).top() < middle) ++rowEnd;
        QList<T> row = items.mid(rowStart, rowEnd - rowStart);
        std::stable_sort(row.begin(), row.end(),
                         [&](const T &a, const T &b) { return boxOf(a).left() < boxOf(b).left(); });
        rows.append(row);
        rowStart = rowEnd;
    }
    return rows;
}
