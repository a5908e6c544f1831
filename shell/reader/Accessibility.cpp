// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TComboBox.h"
#include "shell/controls/TForm.h"
#include "shell/controls/TSpeedButton.h"
#include "shell/reader/AnnouncerInterface.h"
#include "shell/reader/ContainerInterface.h"
#include "shell/reader/EditInterface.h"
#include "shell/reader/LabelInterface.h"
#include "shell/reader/MessageBoxInterface.h"
#include "shell/reader/ScrollAreaInterface.h"
#include "shell/reader/VisibleState.h"
#include "shell/reader/WindowCoordinates.h"

namespace {
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override {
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

// A picture is named in words by its window; decoration is invisible to readers.
class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (IsHiddenFromReader(widget())) state.invisible = true;
        return state;
    }
};

// A window with the ordinary frame is a frame to readers; a tool window is a dialog,
// whose texts readers read out when it opens.
QAccessible::Role WindowRole(const TForm *form) {
    return form->design().border == TForm::Border::Tool ? QAccessible::Dialog : QAccessible::Window;
}

QAccessibleInterface *Factory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TForm"))
        return new ContainerInterface(widget, WindowRole(static_cast<TForm *>(widget)));
    if (className == QLatin1String("TPanel"))
        return new ContainerInterface(widget, QAccessible::Pane);
    if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String("client"))
        return new ContainerInterface(widget, QAccessible::Client);
    if (className == QLatin1String("TLabel")) return new LabelInterface(widget);
    if (className == QLatin1String("TImage")) return new PictureInterface(widget);
    if (className == QLatin1String("TSpeedButton")) return new PictureButtonInterface(widget);
    if (className == QLatin1String("TEdit")) return NewEditInterface(widget);
    // The substance list's own text part reads like the edit boxes.
    if (className == QLatin1String("QLineEdit") && qobject_cast<TComboBox *>(widget->parent()))
        return NewEditInterface(widget);
    if (className == QLatin1String("Announcer")) return new AnnouncerInterface(widget);
    if (className == QLatin1String("QMessageBox")) return new MessageBoxInterface(widget);
    if (className == QLatin1String("QAbstractScrollArea") ||
        className == QLatin1String("QScrollArea"))
        return new ScrollAreaInterface(widget);
    return nullptr;
}
}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
    AnswerWindowCoordinates();
    ReportVisibleState();
}
