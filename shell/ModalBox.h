// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows an application-modal box and, once it has been answered, calls `afterwards` and
// deletes the box. Where the toolkit gives a box an event loop of its own
// (ModalBoxNestedLoop.cpp), the call returns only then; where it has none, in a browser
// (ModalBoxNoNestedLoop.cpp), it returns at once, and the rest follows when the box is
// closed.
#include <functional>

class QDialog;

void RunModal(QDialog *box, std::function<void()> afterwards);
