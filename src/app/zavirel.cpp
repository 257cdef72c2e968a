// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "CommandLine.h"
#include "DisplayLoss.h"
#include "Main.h"
#include "ScreenFit.h"
#include "Session.h"
#include "StartUp.h"
#include "Translations.h"
#include "Clock.h"
#include "Descriptors.h"
#include "DesktopWindows.h"
#include "Display.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"
#include "TerminationSignals.h"

#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = CommandLine::answer(argc, argv))
        return *status;
    // Before anything touches the folder: too few descriptors fail the start
    // deep inside, where even its report cannot be shown.
    if (!Descriptors::ensureEnough())
        return 1;
    if (!DesktopDisplay::ensureAvailable())
        return 1;

    // Other arguments are ignored, Qt's own (-reverse, -style, -platform...) included.
    int qtArgc = argc > 0 ? 1 : 0;
    // The menu bar is part of the window's fixed layout: it stays in the
    // window, and no global menu is asked for over D-Bus, a wait without end
    // when the session's bus goes with the display.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    DisplayLoss::watchStartUp();
    std::optional<Application> app(std::in_place, qtArgc, argv);
    if (ScreenFit::rescaled(CommandLine::projector(argc, argv))) {
        app.reset(); // Qt takes its scale as the application object is made
        app.emplace(qtArgc, argv);
    }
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
    const std::unique_ptr<TfrmMain> window = StartUp::run(services);
    if (!window)
        return 0; // not reached: a start-up that ends the program ends the process
    window->showCentred();
    return app->exec();
}
