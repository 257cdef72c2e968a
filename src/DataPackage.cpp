#include "DataPackage.h"

#include "FatalReport.h"
#include "NumberText.h"
#include "ShippedArchive.h"
#include "platform/FileSystem.h"
#include "platform/ProcessLauncher.h"
#include "widgets/SplashWindow.h"

#include "sha256.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString kResting = QStringLiteral("Data.qlx");
const QString kInUse = QStringLiteral("Data.exe");

// How long an unpacker that is asked to stop has to put away what it is
// writing before it is ended outright.
constexpr int kStopGraceMs = 2000;

} // namespace

DataPackage::DataPackage(const Services &services)
    : m_services(services)
{
}

DataPackage::~DataPackage() = default;

QString DataPackage::dataFile(const char *name)
{
    return QLatin1String(DataFiles::directory) + QLatin1Char('\\') + QLatin1String(name);
}

QString DataPackage::frameName(std::int32_t frameNo)
{
    return QLatin1String(DataFiles::framePrefix) + NumberText::whole(frameNo) + QLatin1String(DataFiles::frameSuffix);
}

QString DataPackage::frameFile(const char *directory, std::int32_t frameNo)
{
    return QLatin1String(directory) + QLatin1Char('\\') + frameName(frameNo);
}

QString DataPackage::startUnpacking()
{
    const FileSystem &files = *m_services.files;

    QString archive;
    if (files.exists(kResting))
        archive = kResting;
    if (files.exists(kInUse))
        archive = kInUse;
    if (archive.isEmpty())
        return Messages::systemFilesMissing;

    if (!isOriginal(archive))
        return QStringLiteral("The file ") + archive + QStringLiteral(" is not original.");

    if (!files.exists(dataFile(DataFiles::skipMarker))) {
        const qint64 free = files.freeSpace();
        if (free < requiredSpace)
            return QStringLiteral("It is not enough space for unpacking of data(It is necessary ")
                   + NumberText::whole(requiredSpace - free) + QStringLiteral(" more byte).");

        // Not checked: the archive runs from what was read of it all the same.
        if (archive != kInUse && !files.rename(archive, kInUse))
            std::fprintf(stderr, "zavirel: cannot rename %s to %s: %s\n", qPrintable(archive), qPrintable(kInUse),
                         std::strerror(errno));
        // Run as a program of its own, never through a shell, under the name
        // its messages go by.
        m_unpacker = m_services.launcher->start(m_image.get(), *m_archive, kInUse.toLatin1(), {QByteArrayLiteral("-y")});
        m_unpacking = true;
    }
    m_image.reset();
    m_archive.reset();
    return {};
}

QString DataPackage::finishUnpacking()
{
    if (m_unpacking && !m_stopped)
        waitForUnpacking();
    if (m_stopped)
        return {};

    const FileSystem &files = *m_services.files;
    for (const char *name : {DataFiles::angleIcon, DataFiles::maxAngleIcon, DataFiles::periodIcon, DataFiles::fpsIcon,
                             DataFiles::speedIcon, DataFiles::dampingIcon, DataFiles::helpPicture}) {
        if (!files.exists(dataFile(name)))
            return Messages::picturesMissing;
    }
    return {};
}

void DataPackage::stopUnpacking()
{
    m_stopped = true;
    if (m_wait)
        m_wait->quit();
    if (m_unpacking)
        m_services.launcher->stop(m_unpacker, kStopGraceMs);
}

// The archive counts in whole records, and since the program is about to run
// it, its checksum must be the one this build shipped as well. It is opened
// once, not through a link and not waiting on a pipe, and what is counted and
// hashed is what is copied into the sealed image that runs: a file swapped
// in after the check never runs, and the archive's own mode does not matter.
bool DataPackage::isOriginal(const QString &archive)
{
    const ShippedArchive &shipped = m_services.archive;
    m_archive = m_services.files->openNotLinked(archive);
    if (!m_archive)
        return false;
    const qint64 size = m_archive->size();
    if (size < 0 || shipped.recordSize <= 0 || std::int32_t(size / shipped.recordSize) != shipped.recordCount)
        return false;
    m_image = m_services.launcher->newImage(kInUse.toLatin1());
    // The unpacker's own hash: it uses the processor's SHA instructions where
    // there are any, many times faster than a portable one over a megabyte.
    zv_sha256 hash;
    zv_sha256_init(&hash);
    const bool read = m_archive->readAll([this, &hash](const char *data, qsizetype length) {
        zv_sha256_update(&hash, data, std::size_t(length));
        if (m_image && !m_image->append(data, length))
            m_image.reset();
    });
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_final(&hash, digest);
    char hex[ZV_SHA256_HEX_SIZE];
    zv_sha256_hex(digest, hex);
    if (!read || std::strcmp(hex, shipped.sha256Hex) != 0)
        return false;
    // Without an image the checked descriptor itself runs.
    if (m_image && !m_image->seal())
        m_image.reset();
    return true;
}

// The archive writes the angle icon last. Until it is there, or the archive
// program has ended (or never started), or the time limit is up, the event
// loop serves the window system and sleeps between the unpacker's renames:
// this program keeps out of the way of the unpacking. The splash comes up,
// decoded once, when its picture and the help picture are out.
void DataPackage::waitForUnpacking()
{
    const qint64 pid = m_unpacker;
    const FileSystem &files = *m_services.files;
    ProcessLauncher &launcher = *m_services.launcher;
    const QString lastUnpacked = dataFile(DataFiles::angleIcon);
    const QString splashPicture = dataFile(DataFiles::splashPicture);
    if (files.exists(lastUnpacked) || launcher.hasEnded(pid))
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
            splash = std::make_unique<SplashWindow>(*m_services.desktop);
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
        m_wait = &loop;
        loop.exec();
        m_wait = nullptr;
    }
}

void DataPackage::cleanUp() const
{
    const FileSystem &files = *m_services.files;
    QStringList names;
    for (int n = 0; n <= DataFiles::lastFrame; ++n)
        names.append(frameName(n));
    for (const char *name : {DataFiles::helpPicture, DataFiles::fpsIcon, DataFiles::dampingIcon,
                             DataFiles::maxAngleIcon, DataFiles::periodIcon, DataFiles::speedIcon,
                             DataFiles::angleIcon, DataFiles::splashPicture, DataFiles::loadedMarker})
        names.append(QLatin1String(name));
    // The copies at twice the resolution, so that "data" is left empty.
    for (const char *name : DataFiles::doubleSize)
        names.append(QLatin1String(name));
    const QString directory = QLatin1String(DataFiles::directory);
    files.removeFilesIn(directory, names);
    files.removeDirectory(directory);
    files.rename(kInUse, kResting);
}
