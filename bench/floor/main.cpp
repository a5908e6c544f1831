// The floor: the least a Qt Widgets program can do to put up a window like the
// program's main one (631 x 432 client, the same frame flags). Nothing built, nothing
// drawn beyond the background: no Qt program can start faster on the same machine.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(631, 432);
    window.show();
    return QApplication::exec();
}
