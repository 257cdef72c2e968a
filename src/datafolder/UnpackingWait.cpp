#include "UnpackingWait.h"

#include "DataPaths.h"
#include "FileSystem.h"
#include "ProcessLauncher.h"
#include "SplashWindow.h"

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
    wait();
    // However the wait ended, nothing goes on writing into "data" behind the
    // program's back: an unpacker that is stopped, hangs or is slow to end
    // is ended now, and collected.
    m_services.launcher->stop(m_unpacker, kStopGraceMs);
}

// The archive writes the angle icon last. Until it is there, or the archive
// program has ended (or never started), or the time limit is up, the event
// loop serves the window system and sleeps between the unpacker's renames:
// this program keeps out of the way of the unpacking. The splash comes up,
// decoded once, when its picture and the help picture are out.
void UnpackingWait::wait()
{
    using DataPaths::dataFile;
    const qint64 pid = m_unpacker;
    const FileSystem &files = *m_services.files;
    ProcessLauncher &launcher = *m_services.launcher;
    const QString lastUnpacked = dataFile(DataFiles::angleIcon);
    const QString splashPicture = dataFile(DataFiles::splashPicture);
    if (m_stopped || files.exists(lastUnpacked) || launcher.hasEnded(pid))
        return;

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
    QTimer::singleShot(m_services.unpackTimeoutMs, &loop, &QEventLoop::quit);

    look();
    if (!files.exists(lastUnpacked) && !launcher.hasEnded(pid)) {
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
}

void UnpackingWait::stop()
{
    m_stopped = true;
    if (m_loop)
        m_loop->quit();
    m_services.launcher->stop(m_unpacker, kStopGraceMs);
}
