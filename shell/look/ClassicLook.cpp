// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look/ClassicLook.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QWidget>

namespace {
class Classic : public QProxyStyle {
  public:
    Classic() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
        setObjectName(QStringLiteral("classic"));
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        // The desktop's theme may ask for icons on dialog buttons (a tick on OK); the
        // classic buttons show their word alone.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *installed = nullptr;
}  // namespace

void UseClassicLook() {
    if (installed) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The classic look has the light colours of its time, whatever the system's scheme:
    // Qt follows a dark one (Windows' dark app mode) with dark entry boxes and white
    // text on the program's light-blue windows. Qt 6.4 does not follow it.
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    installed = new Classic;
    QApplication::setStyle(installed);  // the application owns it from now on
}

QStyle *ClassicStyle() { return installed; }

void UseStandardColours(QWidget *control) {
    QPalette standard = QApplication::palette();
    standard.setResolveMask(~QPalette::ResolveMask(0));
    control->setPalette(standard);
}
