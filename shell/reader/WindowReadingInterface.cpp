// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/WindowReadingInterface.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TForm.h"
#include "shell/controls/WindowFocus.h"
#include "shell/desktop/WindowOrder.h"
#include "shell/reader/ReadingRows.h"

namespace {
struct Piece {
    QString text;
    QRect box;
    QString endOfRow;  // what describes it, said after its row
};

QWidget *WidgetOf(QAccessibleInterface *node) {
    QObject *object = node->object();
    return object && object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr;
}

// The window's pieces in the order its containers give them (reading order). Buttons
// are left to the reader's own ways of finding them; a list gives its text, not rows;
// an entry's description (the substance found beside a result) follows its row, and is
// not read a second time where it stands.
void Collect(QAccessibleInterface *node, QList<Piece> &pieces, int depth = 0) {
    if (!node || depth > 6) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QAccessible::Role role = child->role();
        QString text;
        switch (role) {
            case QAccessible::MenuBar:
            case QAccessible::Button:
            case QAccessible::ScrollBar:
                continue;
            case QAccessible::StaticText:
                if (QWidget *label = WidgetOf(child); label && DescribesAnother(label)) continue;
                text = child->text(QAccessible::Name);
                break;
            case QAccessible::Graphic:
                text = child->text(QAccessible::Name);
                break;
            case QAccessible::RadioButton:  // a choice, in the reader's own word for it
                text = child->text(QAccessible::Name) + QStringLiteral(", кнопка-перемикач");
                break;
            case QAccessible::EditableText:
            case QAccessible::ComboBox:
                text = child->text(QAccessible::Value);
                break;
            default:
                Collect(child, pieces, depth + 1);
                continue;
        }
        text = text.simplified();
        QWidget *widget = WidgetOf(child);
        const QString description = widget ? ReaderDescription(widget).simplified() : QString();
        if (!text.isEmpty()) pieces.append({text, child->rect(), description});
    }
}

bool EndsInStop(const QString &line) {
    return !line.isEmpty() && QStringLiteral(".:!?").contains(line.back());
}

QString WithStop(const QString &text) { return EndsInStop(text) ? text : text + u'.'; }
}  // namespace

bool FocusToWindowReading(QAccessibleEvent *event) {
    if (event->type() != QAccessible::Focus) return false;
    // The window itself, or the scroll area of a sizeable window (which takes the focus
    // for its keys), holding the focus.
    QObject *object = event->object();
    auto *form = qobject_cast<TForm *>(object);
    if (auto *area = qobject_cast<QScrollArea *>(object); area && !form)
        form = qobject_cast<TForm *>(area->parentWidget());
    if (!form || QApplication::focusWidget() != object) return false;
    // Told once the event at hand is handled: a menu item that opens a window hands the
    // focus back to its window as the menu closes, before it brings the new window
    // forward, and a reader would take that window for the pupil's place between the
    // new window's title and its content.
    QTimer::singleShot(0, form, [form, focus = QPointer<QObject>(object)] {
        QWidget *awaited = AwaitedActivation();
        if (focus && QApplication::focusWidget() == focus && form->isActiveWindow() &&
            (!awaited || awaited == form))
            TellReadersWindowHasFocus(form);
    });
    return true;
}

WindowReadingInterface::WindowReadingInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::StaticText) {}

void *WindowReadingInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The pieces in rows of the whole window (the texts a description took away no longer
// hold rows apart), each row a sentence.
QString WindowReadingInterface::reading() const {
    QList<Piece> pieces;
    Collect(QAccessible::queryAccessibleInterface(widget()->window()), pieces);
    QStringList sentences;
    for (const QList<Piece> &row : ReadingRows(pieces, [](const Piece &p) { return p.box; })) {
        QStringList texts;
        QString endOfRow;
        for (const Piece &piece : row) {
            texts.append(piece.text);
            if (!piece.endOfRow.isEmpty()) endOfRow = piece.endOfRow;
        }
        sentences.append(WithStop(texts.join(u' ')));
        if (!endOfRow.isEmpty()) sentences.append(WithStop(endOfRow));
    }
    return sentences.join(u' ');
}

QString WindowReadingInterface::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return reading();
    return QAccessibleWidget::text(t);
}

QAccessible::State WindowReadingInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    // Where it stands for the window's focus it is as visible as the window.
    state.invisible = !widget()->window()->isVisible();
    state.offscreen = state.invisible;
    return state;
}

// The window's own box: the reading covers the whole window.
QRect WindowReadingInterface::rect() const {
    return QAccessible::queryAccessibleInterface(widget()->window())->rect();
}
