/*
 * Makes sure of a display, sets up Qt and the services, then shows the main window and runs the
 * event loop.
 */
#include "Main.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/ProcessLauncher.h"
#include "platform/Session.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!DesktopDisplay::ensureAvailable())
        return 1;

    // The program takes no arguments, Qt's own (-reverse, -style, -platform...) included.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Zavirel"));

    // The window is given pointers to these, so they are declared first and destroyed after it.
    SystemClock clock;
    FileSystem files;
    Session session;
    ProcessLauncher launcher;
    TfrmMain window(Services{&clock, &files, &session, &launcher, kShippedArchive});
    window.showCentred();
    return app.exec();
}
