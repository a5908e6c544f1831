// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least a Qt Widgets program can do to put up a window like the
// program's main one (631 x 432 client, the same frame flags). Nothing built, nothing
// drawn beyond the background: no Qt program can start faster on the same machine.
// With --menu-bar the window also gets a menu bar of four titles in the system's
// font: the least any program with a menu pays, the system's font configuration read
// and one face loaded.
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    int barHeight = 0;
    if (argc > 1 && std::strcmp(argv[1], "--menu-bar") == 0) {
        auto *bar = new QMenuBar(&window);
        for (const char *title : {"Файл", "Види теплообміну", "Теплові процеси", "Довідка"})
            bar->addMenu(QString::fromUtf8(title));
        barHeight = bar->sizeHint().height();
        bar->setGeometry(0, 0, 631, barHeight);
    }
    window.setFixedSize(631, 432 + barHeight);
    window.show();
    return QApplication::exec();
}
