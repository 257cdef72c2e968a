// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "UnpackingWait.h"

#include "DataPaths.h"
#include "FailureReason.h"
#include "FileSystem.h"
#include "ProcessLauncher.h"
#include "SplashWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <memory>

namespace {

// How long an unpacker that is asked to stop has to put away what it is
// writing before it is ended outright.
constexpr int kStopGraceMs = 2000;

} // namespace

UnpackingWait::UnpackingWait(const Services &services, qint64 unpacker)
    : m_services(services)
    , m_unpacker(unpacker)
{
}

void UnpackingWait::run()
{
    ProcessLauncher &launcher = *m_services.launcher;
    const bool timedOut = wait();
    // How it ended by itself, before it is stopped.
    const ProcessLauncher::Ending ending =
        launcher.hasEnded(m_unpacker) ? launcher.ending(m_unpacker) : ProcessLauncher::Ending{};
    // However the wait ended, nothing goes on writing into "data" behind the
    // program's back: an unpacker that is stopped, hangs or is slow to end
    // is ended now, and collected.
    launcher.stop(m_unpacker, kStopGraceMs);
    if (!m_stopped)
        tellWhyFailed(timedOut, ending);
}

// The unpacker's own lines reached standard error as they came: they are
// kept for the report, not said again. What only the program knows (the
// time ran out, the unpacker ended without a word) it tells itself.
void UnpackingWait::tellWhyFailed(bool timedOut, const ProcessLauncher::Ending &ending)
{
    if (m_unpacker < 0)
        return; // why it did not start is told already
    const bool complete = m_services.files->exists(DataPaths::dataFile(DataFiles::angleIcon));
    const bool endedBadly = ending.ended && (ending.signalled || ending.code != 0);
    if (complete && !endedBadly && !timedOut)
        return;
    const QStringList lines = m_services.launcher->lastErrors(m_unpacker);
    for (const QString &line : lines)
        FailureReason::keep(line);
    QString own;
    if (timedOut) {
        own = QCoreApplication::translate("UnpackingWait", "the unpacking did not finish within %1 s")
                  .arg(m_services.unpackTimeoutMs / 1000.0);
    } else if (lines.isEmpty() && ending.ended) {
        own = ending.signalled
                  ? QCoreApplication::translate("UnpackingWait", "the unpacker ended on signal %1").arg(ending.code)
              : ending.code != 0
                  ? QCoreApplication::translate("UnpackingWait", "the unpacker ended with status %1").arg(ending.code)
                  : QCoreApplication::translate("UnpackingWait", "the unpacker ended before the last file was out");
    }
    if (!own.isEmpty())
        FailureReason::tell("%s", own.toLocal8Bit().constData());
}

// The archive writes the angle icon last. Until it is there, or the archive
// program has ended (or never started), or the time limit is up, the event
// loop serves the window system and sleeps between the unpacker's renames:
// this program keeps out of the way of the unpacking. The splash comes up,
// decoded once, when its picture and the help picture are out.
bool UnpackingWait::wait()
{
    using DataPaths::dataFile;
    const qint64 pid = m_unpacker;
    const FileSystem &files = *m_services.files;
    ProcessLauncher &launcher = *m_services.launcher;
    const QString lastUnpacked = dataFile(DataFiles::angleIcon);
    const QString splashPicture = dataFile(DataFiles::splashPicture);
    if (m_stopped || files.exists(lastUnpacked) || launcher.hasEnded(pid))
        return false;

    QEventLoop loop;
    std::unique_ptr<SplashWindow> splash;
    QFileSystemWatcher watcher;
    bool watchingData = false;
    const auto look = [&] {
        // "data" may only now have been made: watch it as well.
        if (!watchingData) {
            const QString dataDir = QFile::decodeName(files.nativePath(QLatin1String(DataFiles::directory)));
            watchingData = QFileInfo(dataDir).isDir() && watcher.addPath(dataDir);
        }
        if (files.exists(lastUnpacked)) {
            loop.quit();
            return;
        }
        if (!splash && files.exists(splashPicture) && files.exists(dataFile(DataFiles::helpPicture))) {
            splash = std::make_unique<SplashWindow>(*m_services.desktop, DataPaths::doubleSize);
            splash->showPicture(files, splashPicture);
        }
    };
    watcher.addPath(QStringLiteral("."));
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, look);

    const std::unique_ptr<ProcessEndWatch> ended = launcher.watchEnd(pid);
    QTimer poll; // only where the system cannot tell us when a process ends
    const auto checkEnded = [&] {
        if (launcher.hasEnded(pid))
            loop.quit();
    };
    if (ended) {
        QObject::connect(ended.get(), &ProcessEndWatch::ended, &loop, checkEnded);
    } else {
        QObject::connect(&poll, &QTimer::timeout, &loop, checkEnded);
        poll.start(10);
    }
    bool timedOut = false;
    QTimer::singleShot(m_services.unpackTimeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });

    look();
    if (!files.exists(lastUnpacked) && !launcher.hasEnded(pid)) {
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    return timedOut;
}

void UnpackingWait::stop()
{
    m_stopped = true;
    if (m_loop)
        m_loop->quit();
    m_services.launcher->stop(m_unpacker, kStopGraceMs);
}
