#include "Application.h"
#include "CommandLine.h"
#include "DisplayLoss.h"
#include "Main.h"
#include "Session.h"
#include "Translations.h"
#include "Clock.h"
#include "DesktopWindows.h"
#include "Display.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"
#include "TerminationSignals.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = CommandLine::answer(argc, argv))
        return *status;
    if (!DesktopDisplay::ensureAvailable())
        return 1;

    // Other arguments are ignored, Qt's own (-reverse, -style, -platform...) included.
    int qtArgc = argc > 0 ? 1 : 0;
    DisplayLoss::watchStartUp();
    Application app(qtArgc, argv);
    DisplayLoss::watchRunning();
    Application::setApplicationName(QStringLiteral("Zavirel"));
    Translations translations(Translations::userLocale());
    translations.install();

    const std::unique_ptr<Clock> clock = Clock::system();
    const std::unique_ptr<FileSystem> files = FileSystem::system();
    Session session;
    const std::unique_ptr<ProcessLauncher> launcher = ProcessLauncher::system();
    const std::unique_ptr<FolderLock> folderLock = FolderLock::system();
    const std::unique_ptr<DesktopWindows> desktop = DesktopWindows::system();
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::watch();
    const Services services{.clock = clock.get(),
                            .files = files.get(),
                            .session = &session,
                            .launcher = launcher.get(),
                            .folderLock = folderLock.get(),
                            .desktop = desktop.get(),
                            .archive = kShippedArchive,
                            .termination = termination.get()};
    // Qt ends the process through exit() when the display goes away, after a
    // message that DisplayLoss takes first; should one ever come without, the
    // end is the same. Registered after Qt's own set-up, so it runs before Qt
    // tears that down.
    std::atexit(DisplayLoss::endIfRunning);
    TfrmMain window(services);
    window.showCentred();
    return app.exec();
}
