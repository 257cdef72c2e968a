#include "DataPackage.h"

#include "FatalReport.h"
#include "NumberText.h"
#include "ShippedArchive.h"
#include "platform/FileSystem.h"
#include "platform/ProcessLauncher.h"
#include "platform/SplashWindow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <memory>

namespace {

const QString kResting = QStringLiteral("Data.qlx");
const QString kInUse = QStringLiteral("Data.exe");
const QString kMarker = QStringLiteral("data\\z.ico");
const QString kLastUnpacked = QStringLiteral("data\\ugol.ico");

} // namespace

DataPackage::DataPackage(const Services &services)
    : m_services(services)
{
}

QString DataPackage::frameFile(const char *directory, std::int32_t frameNo)
{
    return QLatin1String(directory) + QStringLiteral("\\Kadr") + NumberText::whole(frameNo) + QStringLiteral(".bmp");
}

QString DataPackage::prepare()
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

    if (!files.exists(kMarker)) {
        const qint64 free = files.freeSpace();
        if (free < requiredSpace)
            return QStringLiteral("It is not enough space for unpacking of data(It is necessary ")
                   + NumberText::whole(requiredSpace - free) + QStringLiteral(" more byte).");

        files.rename(archive, kInUse);
        // Run as a program of its own, never through a shell.
        const qint64 pid = m_services.launcher->startDetached(
            QByteArrayLiteral("./") + FileSystem::nativePath(kInUse), {QByteArrayLiteral("-y")});
        waitForUnpacking(pid);
    }

    for (const char *name : {"data\\ugol.ico", "data\\maxugol.ico", "data\\period.ico", "data\\fps.ico",
                             "data\\speed.ico", "data\\tormkoeff.ico", "data\\bg.bmp"}) {
        if (!files.exists(QLatin1String(name)))
            return Messages::picturesMissing;
    }
    return {};
}

// The archive counts in whole records, and since the program is about to run
// it, its checksum must be the one this build shipped as well.
bool DataPackage::isOriginal(const QString &archive) const
{
    const ShippedArchive &shipped = m_services.archive;
    QFile file(QString::fromLocal8Bit(FileSystem::nativePath(archive)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 0 || shipped.recordSize <= 0 || std::int32_t(size / shipped.recordSize) != shipped.recordCount)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && hash.result().toHex() == QByteArray(shipped.sha256Hex);
}

// The archive writes "ugol.ico" last; until then keep the window system
// served and show the splash once its picture and the help picture are out.
// The wait ends early when the archive program has ended (or never started)
// without it, or after the time limit.
void DataPackage::waitForUnpacking(qint64 pid)
{
    const FileSystem &files = *m_services.files;
    ProcessLauncher &launcher = *m_services.launcher;
    std::unique_ptr<SplashWindow> splash;
    QElapsedTimer waited;
    waited.start();
    while (!files.exists(kLastUnpacked)) {
        QCoreApplication::processEvents();
        if (files.exists(QStringLiteral("data\\1.bmp")) && files.exists(QStringLiteral("data\\bg.bmp"))) {
            if (!splash)
                splash = std::make_unique<SplashWindow>();
            splash->showPicture(FileSystem::nativePath(QStringLiteral("data\\1.bmp")));
        }
        if (launcher.hasEnded(pid) && !files.exists(kLastUnpacked))
            break;
        if (waited.elapsed() > m_services.unpackTimeoutMs)
            break;
    }
}

void DataPackage::cleanUp() const
{
    const FileSystem &files = *m_services.files;
    for (int n = 0; n <= 40; ++n)
        files.remove(frameFile("data", n));
    for (const char *name : {"bg.bmp", "fps.ico", "tormkoeff.ico", "maxugol.ico", "period.ico", "speed.ico",
                             "ugol.ico", "1.bmp", "zloaded.qlx"})
        files.remove(QStringLiteral("data\\") + QLatin1String(name));
    files.removeDirectory(QStringLiteral("data"));
    files.rename(kInUse, kResting);
}
