// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/ReaderMarks.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace {
// Keeps every mark as a dynamic property on the widget itself, so it goes when the widget goes;
// the setters write these properties and the queries read them back. Description links run both
// ways as QPointers, which turn null once the widget at the other end is deleted.
constexpr char kHidden[] = "readerHidden";
constexpr char kPhrase[] = "readerPhrase";
constexpr char kGroup[] = "readerPhraseGroup";
constexpr char kDescribedBy[] = "readerDescribedBy";
constexpr char kDescribes[] = "readerDescribes";

QString ReaderName(QWidget *widget) {
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}
}  // namespace

void DescribeBy(QWidget *widget, std::initializer_list<QWidget *> parts) {
    QVariantList list;
    for (QWidget *part : parts) {
        list.append(QVariant::fromValue(QPointer<QWidget>(part)));
        // A part holds one link back: a later DescribeBy naming it for another widget replaces
        // this one.
        part->setProperty(kDescribes, QVariant::fromValue(QPointer<QWidget>(widget)));
    }
    widget->setProperty(kDescribedBy, list);
}

void DescriptionPartChanged(QWidget *part) {
    const auto described = part->property(kDescribes).value<QPointer<QWidget>>();
    if (!described) return;
    QAccessibleEvent event(described.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString ReaderDescription(const QWidget *widget) {
    QStringList texts;
    for (const QVariant &entry : widget->property(kDescribedBy).toList())
        if (const auto part = entry.value<QPointer<QWidget>>()) texts.append(ReaderName(part));
    // Tested before the empty texts are removed, or an empty last part would go unnoticed: "a", ""
    // gives no description, while "", "b" gives "b".
    if (texts.isEmpty() || texts.last().isEmpty()) return {};
    texts.removeAll(QString());
    return texts.join(u' ');
}

void HideFromReader(QWidget *decoration) { decoration->setProperty(kHidden, true); }

void ReadAsOnePhrase(const QString &phrase, std::initializer_list<QWidget *> parts) {
    // A new number for each call keeps phrases under the same parent apart.
    static int lastGroup = 0;
    const int group = ++lastGroup;
    bool first = true;
    for (QWidget *part : parts) {
        part->setProperty(kGroup, group);
        if (first)
            part->setProperty(kPhrase, phrase);
        else
            HideFromReader(part);
        first = false;
    }
}

bool IsHiddenFromReader(const QWidget *widget) { return widget->property(kHidden).toBool(); }

bool DescribesAnother(const QWidget *widget) {
    return bool(widget->property(kDescribes).value<QPointer<QWidget>>());
}

QString ReaderPhrase(const QWidget *widget) { return widget->property(kPhrase).toString(); }

QRect ReaderGeometry(const QWidget *widget) {
    QRect box = widget->geometry();
    const QVariant group = widget->property(kGroup);
    const QWidget *parent = widget->parentWidget();
    // Only the first part carries the phrase, so any other part keeps its own box.
    if (!group.isValid() || !parent || ReaderPhrase(widget).isEmpty()) return box;
    // Siblings share the parent's coordinates, so their boxes unite directly: 10 wide at x 0 and
    // 10 wide at x 12 give 22 wide at x 0.
    for (const QObject *sibling : parent->children())
        if (sibling->isWidgetType() && sibling->property(kGroup) == group)
            box |= static_cast<const QWidget *>(sibling)->geometry();
    return box;
}
