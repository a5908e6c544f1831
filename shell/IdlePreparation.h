// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that nothing on screen needs yet (the windows the pupil has not opened), done
// after the main window has been painted for the first time, one step at a time while
// the event loop has nothing else to do. No input ever finds it half done: the first
// input event, or the first event handler, that comes before the last step has run
// runs every step left at once, and only then is handled.
#include <functional>
#include <vector>

class QWidget;

using PreparationSteps = std::vector<std::function<void()>>;

// Runs `steps`, in their order, after `window`'s first paint, one per idle moment.
void PrepareAfterFirstPaint(QWidget *window, PreparationSteps steps);
// Runs every step still waiting, now. Does nothing when called from within a step.
void FinishPreparation();
// Whether any step is still waiting.
bool PreparationWaiting();
// Forgets the steps still waiting, unrun (the windows they were for have gone).
void DropPreparation();
