// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include "shell/reader/BusPaths.h"
#include "shell/reader/VisibleState.h"

namespace {
constexpr char kConnection[] = "a11y";  // the toolkit's connection to the accessibility bus
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";

// The same signal the bridge sends for "showing", from the same object path.
void SendVisible(QAccessibleInterface *node, bool visible) {
    // An event may have no interface, or one whose object is already gone; the application node
    // gets no signal either.
    if (!node || !node->isValid() || node->role() == QAccessible::Application) return;
    // This looks up an existing connection by name and opens none, so until the toolkit has made
    // it the signal is dropped.
    QDBusConnection bus{QLatin1String(kConnection)};
    if (!bus.isConnected()) return;
    const QString path = PathOfNode(node);
    QDBusMessage signal = QDBusMessage::createSignal(path, QLatin1String(kObjectEvents),
                                                     QStringLiteral("StateChanged"));
    // The state's name, its new value, an unused second number, a variant and a property map: a
    // control being shown sends "visible", 1, 0, one being hidden "visible", 0, 0.
    signal.setArguments({QStringLiteral("visible"), int(visible), 0,
                         QVariant::fromValue(QDBusVariant(0)), QVariantMap()});
    bus.send(signal);
}
}  // namespace

void FollowWithVisibleState(QAccessibleEvent *event) {
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        SendVisible(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
}
