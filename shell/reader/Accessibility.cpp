// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "shell/controls/TComboBox.h"
#include "shell/controls/TForm.h"
#include "shell/reader/AnnouncerInterface.h"
#include "shell/reader/ContainerInterface.h"
#include "shell/reader/EditInterface.h"
#include "shell/reader/LabelInterface.h"
#include "shell/reader/MessageBoxInterface.h"
#include "shell/reader/PictureButtonInterface.h"
#include "shell/reader/PictureInterface.h"
#include "shell/reader/ReaderEvents.h"
#include "shell/reader/ScrollAreaInterface.h"
#include "shell/reader/WindowCoordinates.h"
#include "shell/reader/WindowReadingInterface.h"

namespace {
// A tool window with entries is a dialog, whose texts readers read out when it opens
// before the entry that has the focus. Every other window is a frame, whose title alone
// readers say before they read the window whole (WindowReading.h): as a dialog it would
// be read twice.
QAccessible::Role WindowRole(const TForm *form) {
    const bool entries = form->findChild<QLineEdit *>() != nullptr;
    return form->design().border == TForm::Border::Tool && entries ? QAccessible::Dialog
                                                                   : QAccessible::Window;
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
    if (className == QLatin1String("WindowReading")) return new WindowReadingInterface(widget);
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
    InstallReaderEvents();
}
