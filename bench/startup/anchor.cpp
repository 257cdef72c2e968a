// The yardstick for start-up: the least a Qt Widgets program does to show a
// window. Built with the same Qt and build type as the program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("anchor"));
    window.resize(643, 422);
    window.show();
    return app.exec();
}
