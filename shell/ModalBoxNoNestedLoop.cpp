// SPDX-License-Identifier: GPL-3.0-or-later
// Without an event loop for the box (a browser's page has one loop only), the box is
// shown, and the handler that failed is over by the time the pupil closes it.
#include <QDialog>

#include "shell/ModalBox.h"
#include "shell/desktop/WindowOrder.h"

void RunModal(QDialog *box, std::function<void()> afterwards) {
    QObject::connect(box, &QDialog::finished, box, [box, afterwards = std::move(afterwards)] {
        afterwards();
        box->deleteLater();
    });
    ShowAsWindow(box);
}
