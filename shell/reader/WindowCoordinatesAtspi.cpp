// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QRect>

#include "shell/reader/WindowCoordinates.h"

namespace {
constexpr char kConnection[] = "a11y";  // the toolkit's connection to the accessibility bus
constexpr char kTree[] = "/org/a11y/atspi/accessible";
constexpr char kComponent[] = "org.a11y.atspi.Component";
constexpr uint kWindowCoordinates = 1;

// The accessible of an object path of the tree, or none for the application itself.
QAccessibleInterface *ByPath(const QString &path) {
    const QString prefix = QLatin1String(kTree) + u'/';
    if (!path.startsWith(prefix)) return nullptr;
    bool number = false;
    const uint id = path.mid(prefix.size()).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// The box in the coordinates of its top-level window (the last ancestor below the
// application), whose own box starts at 0, 0.
QRect InWindow(QAccessibleInterface *node) {
    QAccessibleInterface *top = node;
    for (QAccessibleInterface *up = node->parent();
         up && up->role() != QAccessible::Application && up->isValid(); up = up->parent())
        top = up;
    return node->rect().translated(-top->rect().topLeft());
}

class WindowCoordinatesLayer : public QDBusVirtualObject {
  public:
    WindowCoordinatesLayer(QDBusVirtualObject *toolkit, QObject *parent)
        : QDBusVirtualObject(parent), toolkit_(toolkit) {}

    QString introspect(const QString &path) const override {
        return toolkit_ ? toolkit_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (answered(message, connection)) return true;
        return toolkit_ && toolkit_->handleMessage(message, connection);
    }

  private:
    bool answered(const QDBusMessage &message, const QDBusConnection &connection) const {
        if (message.interface() != QLatin1String(kComponent)) return false;
        const QString member = message.member();
        const QVariantList args = message.arguments();
        const bool extents = member == QLatin1String("GetExtents") && args.size() == 1;
        const bool position = member == QLatin1String("GetPosition") && args.size() == 1;
        const bool contains = member == QLatin1String("Contains") && args.size() == 3;
        if (!extents && !position && !contains) return false;
        if (args.last().toUInt() != kWindowCoordinates) return false;
        QAccessibleInterface *node = ByPath(message.path());
        if (!node || !node->isValid()) return false;
        const QRect box = InWindow(node);
        if (extents) {
            connection.send(message.createReply(QVariant::fromValue(box)));
        } else if (position) {
            connection.send(message.createReply(QVariantList{box.x(), box.y()}));
        } else {
            connection.send(
                message.createReply(box.contains(args.at(0).toInt(), args.at(1).toInt())));
        }
        return true;
    }

    QPointer<QDBusVirtualObject> toolkit_;
};

// Puts the layer in front once the toolkit has put its handler on the bus; true when
// it is in place.
bool PutLayerInFront() {
    QDBusConnection bus{QLatin1String(kConnection)};
    if (!bus.isConnected()) return false;
    const QString tree = QLatin1String(kTree);
    auto *toolkit = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(tree));
    if (!toolkit) return false;
    if (dynamic_cast<WindowCoordinatesLayer *>(toolkit)) return true;
    bus.unregisterObject(tree);
    auto *layer = new WindowCoordinatesLayer(toolkit, QCoreApplication::instance());
    if (bus.registerVirtualObject(tree, layer, QDBusConnection::SubPath)) return true;
    // Never leave the tree without a handler.
    delete layer;
    bus.registerVirtualObject(tree, toolkit, QDBusConnection::SubPath);
    return false;
}

// The toolkit turns its accessibility bridge on when a reader is about, and only then
// puts its handler on the bus: the layer follows right after, on the next turn of
// the event loop.
class FollowTheBridge : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { PutLayerInFront(); }, Qt::QueuedConnection);
    }
};
}  // namespace

void AnswerWindowCoordinates() {
    static FollowTheBridge observer;
    QAccessible::installActivationObserver(&observer);
    if (QAccessible::isActive()) PutLayerInFront();
}
