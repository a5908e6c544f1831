// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ReaderMarks.h"

#include <QVariant>
#include <QWidget>

namespace {
// Keeps what readers need to know of a widget as dynamic properties on the widget itself, so the
// marks go when it does. A property never set reads as false or as an empty string, which stands
// for no mark.
constexpr char kHidden[] = "readerHidden";
constexpr char kPhrase[] = "readerPhrase";
constexpr char kGroup[] = "readerPhraseGroup";
}  // namespace

void HideFromReader(QWidget *decoration) { decoration->setProperty(kHidden, true); }

void ReadAsOnePhrase(const QString &phrase, std::initializer_list<QWidget *> parts) {
    // Numbers start at 1 and grow with each call, so two phrases under one parent stay separate
    // groups.
    static int lastGroup = 0;
    const int group = ++lastGroup;
    bool first = true;
    for (QWidget *part : parts) {
        part->setProperty(kGroup, group);
        // The first part speaks for the group; the rest are hidden, or readers would meet their
        // words twice.
        if (first)
            part->setProperty(kPhrase, phrase);
        else
            HideFromReader(part);
        first = false;
    }
}

bool IsHiddenFromReader(const QWidget *widget) { return widget->property(kHidden).toBool(); }

QString ReaderPhrase(const QWidget *widget) { return widget->property(kPhrase).toString(); }

QRect ReaderGeometry(const QWidget *widget) {
    QRect box = widget->geometry();
    const QVariant group = widget->property(kGroup);
    const QWidget *parent = widget->parentWidget();
    // Only the part that carries the phrase grows to the group's box.
    if (!group.isValid() || !parent || ReaderPhrase(widget).isEmpty()) return box;
    for (const QObject *sibling : parent->children())
        if (sibling->isWidgetType() && sibling->property(kGroup) == group)
            box |= static_cast<const QWidget *>(sibling)->geometry();
    return box;
}
