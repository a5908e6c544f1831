// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include "shell/reader/VisibleState.h"

namespace {
constexpr char kConnection[] = "a11y";  // the toolkit's connection to the accessibility bus
constexpr char kTree[] = "/org/a11y/atspi/accessible/";
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";

QAccessible::UpdateHandler toolkit = nullptr;

// The same signal the bridge sends for "showing", from the same object path.
void SendVisible(QAccessibleInterface *node, bool visible) {
    if (!node || !node->isValid() || node->role() == QAccessible::Application) return;
    QDBusConnection bus{QLatin1String(kConnection)};
    if (!bus.isConnected()) return;
    const QString path = QLatin1String(kTree) + QString::number(QAccessible::uniqueId(node));
    QDBusMessage signal = QDBusMessage::createSignal(path, QLatin1String(kObjectEvents),
                                                     QStringLiteral("StateChanged"));
    signal.setArguments({QStringLiteral("visible"), int(visible), 0,
                         QVariant::fromValue(QDBusVariant(0)), QVariantMap()});
    bus.send(signal);
}

// Called by the toolkit, only while its bridge is on, for every event readers are
// told of: it goes on to the bridge (or to a handler installed later, which hands it
// back here) and is then followed by "visible" where it was a show or a hide.
void Handler(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(toolkit);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Handler);
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        SendVisible(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
}
}  // namespace

void ReportVisibleState() {
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Handler);
    if (before != Handler) toolkit = before;
}
