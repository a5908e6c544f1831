// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ReaderEvents.h"

#include <QAccessible>
#include <vector>

#include "shell/reader/LeftSelection.h"
#include "shell/reader/QuietReturn.h"
#include "shell/reader/UnseenWindows.h"
#include "shell/reader/VisibleState.h"
#include "shell/reader/WindowReadingInterface.h"

namespace {
QAccessible::UpdateHandler ahead = nullptr;  // a handler installed before the chain, if any

std::vector<std::function<void(QAccessibleEvent *)>> &Listeners() {
    static std::vector<std::function<void(QAccessibleEvent *)>> listeners;
    return listeners;
}

void Chain(QAccessibleEvent *event);

// The toolkit hands an event to its bridge only while no handler is installed: the
// chain steps aside for that one call.
void TellToolkit(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(ahead);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Chain);
}

void Chain(QAccessibleEvent *event) {
    if (FromWindowNeverShown(event) || PassingWhileReturning(event) || SelectionLeftBehind(event) ||
        FocusToWindowReading(event))
        return;
    for (const auto &listener : Listeners()) listener(event);
    TellToolkit(event);
    FollowWithVisibleState(event);
}
}  // namespace

void InstallReaderEvents() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    ahead = QAccessible::installUpdateHandler(Chain);
}

void ListenToReaderEvents(std::function<void(QAccessibleEvent *)> listener) {
    Listeners().push_back(std::move(listener));
}
