// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include "shell/controls/TComboBox.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/reader/EditInterface.h"
#include "shell/reader/ReaderInterfaces.h"
#include "shell/reader/WindowCoordinates.h"

namespace {
// Chooses a screen-reader interface by class name: the toolkit offers an object's own class first
// and then its base classes, and a null answer leaves the widget to the next factory or base
// class. Picture buttons become push buttons with a press action, while edit boxes and a combo
// box's inner line edit share one text interface. Installing also adds the reader factory, whose
// class names do not overlap with these.
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override {
        // Press goes first, ahead of whatever the base class offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        // Queued, so that a click that opens the modal error box does not hold up the
        // screen reader's call.
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<TSpeedButton *>(widget()), &TSpeedButton::click,
                                      Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *Factory(const QString &className, QObject *object) {
    // The widget check makes the static casts below valid.
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TSpeedButton")) return new PictureButtonInterface(widget);
    if (className == QLatin1String("TEdit")) return NewEditInterface(widget);
    // The substance list's own text part reads like the edit boxes.
    if (className == QLatin1String("QLineEdit") && qobject_cast<TComboBox *>(widget->parent()))
        return NewEditInterface(widget);
    return nullptr;
}
}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
    InstallReaderInterfaces();
    AnswerWindowCoordinates();
}
