#include "Main.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/Session.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!DesktopDisplay::ensureAvailable())
        return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zavirel"));

    SystemClock clock;
    FileSystem files;
    Session session;
    TfrmMain window(Services{&clock, &files, &session});
    window.showCentred();
    return app.exec();
}
