/*
 * Supplies Qt's accessibility layer with interfaces for four widget classes. Once
 * InstallAccessibility has registered Factory, Qt calls it with an object's class name; on a null
 * answer Qt tries other factories, then the parent class's name. The interfaces defined here hold
 * no state of their own and work on the widget when asked.
 */
#include "shell/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include "shell/EditInterface.h"
#include "shell/TImage.h"
#include "shell/TLabel.h"
#include "shell/TSpeedButton.h"

namespace {
class LabelInterface : public QAccessibleWidget {
  public:
    explicit LabelInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // The cast relies on Factory, which pairs this interface with TLabel objects; other text
        // kinds go to the base class.
        if (t == QAccessible::Name) return static_cast<TLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // The button is the queued call's receiver, so Qt drops the click if the button is destroyed
    // first.
    void doAction(const QString &name) override {
        // Queued, so that a click that opens the modal error box does not hold up the
        // screen reader's call.
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<TSpeedButton *>(widget()), &TSpeedButton::click,
                                      Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
    // Empty for inherited actions too, so no shortcut is reported.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

QAccessibleInterface *Factory(const QString &className, QObject *object) {
    // The cast below needs a real widget.
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TLabel")) return new LabelInterface(widget);
    if (className == QLatin1String("TSpeedButton")) return new PictureButtonInterface(widget);
    if (className == QLatin1String("TImage")) return new PictureInterface(widget);
    if (className == QLatin1String("TEdit")) return NewEditInterface(widget);
    return nullptr;
}
}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }
