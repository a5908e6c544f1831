// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>

#include "shell/ModalBox.h"

// `exec()` blocks until the answer; `afterwards` runs while the box still exists.
void RunModal(QDialog *box, std::function<void()> afterwards) {
    box->exec();
    afterwards();
    delete box;
}
