// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QList>
#include <QWidget>

#include "shell/controls/WindowReading.h"
#include "shell/reader/BusPaths.h"
#include "shell/reader/ReadingFlow.h"

namespace {
// Answers GetRelationSet for an entry with a single relation, from the entry to the reading of its
// window. The request passes from the bus path to the accessible node, to its widget, to the
// window's reading, and back to a bus path for the reply. A failure at any of these steps returns
// false before anything is sent. The structures and operators here give the reply the shape the
// bus expects.
constexpr uint kFlowsTo = 10;  // AT-SPI's RELATION_FLOWS_TO

// One relation of AT-SPI's relation set, a(ua(so)): its type and the objects it points to.
struct Target {
    // The service names the bus connection and the path an object on it; a reader needs both to
    // reach the target.
    QString service;
    QDBusObjectPath path;
};
struct Relation {
    uint type = 0;
    QList<Target> targets;
};
}  // namespace

// The macro specialises a template of the toolkit, so it must stand at global scope, outside the
// unnamed namespace, and before QVariant::fromValue() uses the types.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Relation)

namespace {
// The fields go out in the order of the signature (so); changing it changes the type on the bus.
QDBusArgument &operator<<(QDBusArgument &argument, const Target &target) {
    argument.beginStructure();
    argument << target.service << target.path;
    argument.endStructure();
    return argument;
}
// Replies only write these types, but qDBusRegisterMetaType() needs the reading operator as well.
const QDBusArgument &operator>>(const QDBusArgument &argument, Target &target) {
    argument.beginStructure();
    argument >> target.service >> target.path;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const Relation &relation) {
    argument.beginStructure();
    argument << relation.type << relation.targets;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, Relation &relation) {
    argument.beginStructure();
    argument >> relation.type >> relation.targets;
    argument.endStructure();
    return argument;
}

}  // namespace

bool AnsweredReadingFlow(const QDBusMessage &message, const QDBusConnection &connection) {
    if (message.interface() != QLatin1String("org.a11y.atspi.Accessible") ||
        message.member() != QLatin1String("GetRelationSet"))
        return false;
    QAccessibleInterface *node = NodeAtPath(message.path());
    // Only an entry of the program's windows, and only where the toolkit has no
    // relations of its own to tell.
    if (!node || !node->isValid() || node->role() != QAccessible::EditableText ||
        !node->relations().isEmpty())
        return false;
    QObject *object = node->object();
    if (!object || !object->isWidgetType()) return false;
    QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(
        WindowReading::Of(static_cast<QWidget *>(object)->window()));
    if (!reading) return false;
    // Runs once, at the first answer. The bus library can't marshal a custom type that is not
    // registered, and each list counts as a type of its own.
    static const bool registered = [] {
        qDBusRegisterMetaType<Target>();
        qDBusRegisterMetaType<QList<Target>>();
        qDBusRegisterMetaType<Relation>();
        qDBusRegisterMetaType<QList<Relation>>();
        return true;
    }();
    Q_UNUSED(registered);
    // The set holds one relation of type 10 with one target: this program's own name on the
    // connection and the path of the reading.
    const QList<Relation> relations{
        {kFlowsTo, {{connection.baseService(), QDBusObjectPath(PathOfNode(reading))}}}};
    connection.send(message.createReply(QVariant::fromValue(relations)));
    return true;
}
