// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QRect>
#include <QWindow>
#include <algorithm>

#include "shell/reader/BusPaths.h"
#include "shell/reader/DevicePixels.h"
#include "shell/reader/MenuTitleRole.h"
#include "shell/reader/ReadingFlow.h"
#include "shell/reader/WindowCoordinates.h"

namespace {
constexpr char kConnection[] = "a11y";  // the toolkit's connection to the accessibility bus
constexpr char kComponent[] = "org.a11y.atspi.Component";
constexpr char kText[] = "org.a11y.atspi.Text";
constexpr uint kScreenCoordinates = 0;
constexpr uint kWindowCoordinates = 1;

// The top-level window of a node: its last ancestor below the application.
QAccessibleInterface *TopLevel(QAccessibleInterface *node) {
    QAccessibleInterface *top = node;
    for (QAccessibleInterface *up = node->parent();
         up && up->role() != QAccessible::Application && up->isValid(); up = up->parent())
        top = up;
    return top;
}

// The top-level window the node lies in, on the screen.
const QWindow *WindowOf(QAccessibleInterface *node) {
    const QWindow *window = node->window();
    return window ? window : TopLevel(node)->window();
}

qreal RatioOf(QAccessibleInterface *node) {
    const QWindow *window = WindowOf(node);
    return window ? window->devicePixelRatio() : 1;
}

// The node's box in device pixels: on the screen, or in the coordinates of its
// top-level window, whose own box starts at 0, 0.
QRect DeviceBox(QAccessibleInterface *node, uint coordinates) {
    const QWindow *window = WindowOf(node);
    const QRect box = OnDevice(node->rect(), window);
    if (coordinates != kWindowCoordinates) return box;
    return box.translated(-OnDevice(TopLevel(node)->rect(), window).topLeft());
}

// The box of the characters from `start` up to `end` of the node's text in device pixels,
// as DeviceBox gives the node's own.
QRect DeviceTextBox(QAccessibleInterface *node, int start, int end, uint coordinates) {
    QAccessibleTextInterface *text = node->textInterface();
    QRect box;
    for (int offset = start; offset < std::max(end, start + 1); ++offset)
        box |= text->characterRect(offset);
    const QWindow *window = WindowOf(node);
    box = OnDevice(box, window);
    if (coordinates != kWindowCoordinates) return box;
    return box.translated(-OnDevice(TopLevel(node)->rect(), window).topLeft());
}

// A point given in device pixels, on the screen or in the node's window, in the
// toolkit's scaled screen coordinates.
QPoint ScaledOnScreen(QAccessibleInterface *node, QPoint point, uint coordinates) {
    const QWindow *window = WindowOf(node);
    if (coordinates == kWindowCoordinates)
        point += OnDevice(TopLevel(node)->rect(), window).topLeft();
    return FromDevice(point, window);
}

class WindowCoordinatesLayer : public QDBusVirtualObject {
  public:
    WindowCoordinatesLayer(QDBusVirtualObject *toolkit, QObject *parent)
        : QDBusVirtualObject(parent), toolkit_(toolkit) {}

    QString introspect(const QString &path) const override {
        return toolkit_ ? toolkit_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (answered(message, connection) || AnsweredReadingFlow(message, connection) ||
            AnsweredMenuTitleRole(message, connection))
            return true;
        return toolkit_ && toolkit_->handleMessage(message, connection);
    }

  private:
    // The toolkit gives window coordinates wrong and every box in its scaled units;
    // these requests are answered here in device pixels. At ratio 1 the toolkit's own
    // answers in screen coordinates are right and stay its own.
    bool answered(const QDBusMessage &message, const QDBusConnection &connection) const {
        if (message.interface() == QLatin1String(kText)) return answeredText(message, connection);
        if (message.interface() != QLatin1String(kComponent)) return false;
        const QString member = message.member();
        const QVariantList args = message.arguments();
        const bool extents = member == QLatin1String("GetExtents") && args.size() == 1;
        const bool position = member == QLatin1String("GetPosition") && args.size() == 1;
        const bool size = member == QLatin1String("GetSize") && args.isEmpty();
        const bool contains = member == QLatin1String("Contains") && args.size() == 3;
        const bool atPoint = member == QLatin1String("GetAccessibleAtPoint") && args.size() == 3;
        if (!extents && !position && !size && !contains && !atPoint) return false;
        QAccessibleInterface *node = NodeAtPath(message.path());
        if (!node || !node->isValid()) return false;
        const uint coordinates = size ? kScreenCoordinates : args.last().toUInt();
        if (coordinates != kWindowCoordinates && RatioOf(node) == 1) return false;
        if (atPoint) return handedOnAtPoint(node, message, coordinates, connection);
        const QRect box = DeviceBox(node, coordinates);
        if (extents) {
            connection.send(message.createReply(QVariant::fromValue(box)));
        } else if (position) {
            connection.send(message.createReply(QVariantList{box.x(), box.y()}));
        } else if (size) {
            connection.send(message.createReply(QVariantList{box.width(), box.height()}));
        } else {
            connection.send(
                message.createReply(box.contains(args.at(0).toInt(), args.at(1).toInt())));
        }
        return true;
    }

    // A question about a point is handed on to the toolkit with the point in its units.
    bool handedOnAtPoint(QAccessibleInterface *node, const QDBusMessage &message, uint coordinates,
                         const QDBusConnection &connection) const {
        const QVariantList args = message.arguments();
        const QPoint point =
            ScaledOnScreen(node, {args.at(0).toInt(), args.at(1).toInt()}, coordinates);
        QDBusMessage scaled = message;
        scaled.setArguments({point.x(), point.y(), kScreenCoordinates});
        return toolkit_ && toolkit_->handleMessage(scaled, connection);
    }

    // The same for the places of characters: a magnifier follows the caret by them.
    bool answeredText(const QDBusMessage &message, const QDBusConnection &connection) const {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        const bool character = member == QLatin1String("GetCharacterExtents") && args.size() == 2;
        const bool range = member == QLatin1String("GetRangeExtents") && args.size() == 3;
        const bool atPoint = member == QLatin1String("GetOffsetAtPoint") && args.size() == 3;
        if (!character && !range && !atPoint) return false;
        QAccessibleInterface *node = NodeAtPath(message.path());
        if (!node || !node->isValid() || !node->textInterface()) return false;
        const uint coordinates = args.last().toUInt();
        if (coordinates != kWindowCoordinates && RatioOf(node) == 1) return false;
        if (atPoint) return handedOnAtPoint(node, message, coordinates, connection);
        const int start = args.at(0).toInt();
        const QRect box =
            DeviceTextBox(node, start, range ? args.at(1).toInt() : start + 1, coordinates);
        connection.send(
            message.createReply(QVariantList{box.x(), box.y(), box.width(), box.height()}));
        return true;
    }

    QPointer<QDBusVirtualObject> toolkit_;
};

// Puts the layer in front once the toolkit has put its handler on the bus; true when
// it is in place.
bool PutLayerInFront() {
    QDBusConnection bus{QLatin1String(kConnection)};
    if (!bus.isConnected()) return false;
    const QString tree = QLatin1String(kReaderTree);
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

// The layer leans on the toolkit's connection and tree being where they are: should a
// new toolkit move them, readers get the toolkit's own boxes again, and the program
// says so once.
void PutLayerInFrontOrSaySo() {
    static bool said = false;
    if (PutLayerInFront() || said) return;
    said = true;
    qWarning(
        "Cannot put the window-coordinates layer in front of the toolkit's handler at %s "
        "on the accessibility bus connection \"%s\": readers asking for boxes in window "
        "coordinates get the toolkit's answer",
        kReaderTree, kConnection);
}

// The toolkit turns its accessibility bridge on when a reader is about, and only then
// puts its handler on the bus: the layer follows right after, on the next turn of
// the event loop.
class FollowTheBridge : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { PutLayerInFrontOrSaySo(); },
                Qt::QueuedConnection);
    }
};
}  // namespace

void AnswerWindowCoordinates() {
    static FollowTheBridge observer;
    QAccessible::installActivationObserver(&observer);
    if (QAccessible::isActive()) PutLayerInFrontOrSaySo();
}
