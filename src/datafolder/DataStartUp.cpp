// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DataStartUp.h"

#include "DataPaths.h"
#include "DesktopWindows.h"
#include "FailureReason.h"
#include "FatalReport.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "UnpackerStart.h"
#include "UnpackingWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Why a file or folder of the given ownership is refused; empty for one of
// the user's own (or none at all).
QString whyRefused(Ownership ownership, const QString &what)
{
    switch (ownership) {
    case Ownership::Others:
        return QCoreApplication::translate("DataStartUp",
                                           "%1 is another user's; Zavirel runs, shows and deletes only what is "
                                           "the user's own")
            .arg(what);
    case Ownership::OthersMayWrite:
        return QCoreApplication::translate("DataStartUp",
                                           "%1 may be written to by other users; Zavirel runs, shows and deletes "
                                           "only what is the user's own and no one else may change")
            .arg(what);
    case Ownership::Missing:
    case Ownership::Own:
        break;
    }
    return {};
}

} // namespace

DataStartUp::DataStartUp(const Services &services, QByteArray windowClass, QString caption)
    : m_services(services)
    , m_windowClass(std::move(windowClass))
    , m_caption(std::move(caption))
{
}

DataStartUp::~DataStartUp() = default;

QString DataStartUp::checkAndStartUnpacking()
{
    // One copy per folder: the folder lock settles two copies started at the
    // same instant. One copy per display: the display's own lock settles two
    // copies in two folders. A running copy of an older build shows a window
    // of our class and caption; ours has none yet, so it cannot find itself.
    const FolderLock::Outcome folder = m_services.folderLock->acquire();
    if (folder == FolderLock::Outcome::Unavailable)
        return Messages::folderUnlockable;
    if (folder == FolderLock::Outcome::Held || !m_services.desktop->claimSingleInstance()
        || m_services.desktop->topLevelWindowExists(m_windowClass, m_caption)) {
        m_services.desktop->bringForward(m_windowClass, m_caption);
        return Messages::alreadyRunning;
    }
    if (QString problem = checkOwnership(); !problem.isEmpty())
        return problem;
    UnpackerStart start(m_services);
    if (QString problem = start.run(); !problem.isEmpty())
        return problem;
    if (const std::optional<qint64> unpacker = start.unpacker())
        m_unpacking = std::make_unique<UnpackingWait>(m_services, *unpacker);
    return QString();
}

QString DataStartUp::waitForData()
{
    if (m_unpacking)
        m_unpacking->run();
    if (m_stopped)
        return QString(); // the end asked for is under way
    const FileSystem &files = *m_services.files;
    for (const char *name : DataFiles::requiredFiles) {
        if (!files.exists(DataPaths::dataFile(name)))
            return Messages::picturesMissing;
    }
    // Whatever the window and the swing will show, and Exit delete. Once
    // "data" is the user's own no one else can put a file there afterwards.
    if (QString problem = checkDataFolder(); !problem.isEmpty())
        return problem;
    for (const char *name : DataFiles::removedAtExit) {
        const QString file = DataPaths::dataFile(name);
        if (const QString why = whyRefused(files.ownership(file), QFile::decodeName(files.nativePath(file)));
            !why.isEmpty())
            return refuse(Messages::picturesMissing, why);
    }
    return QString();
}

// The working folder first: in a folder of the user's own that no one else
// may write to, no one else can put a file under any of the names the
// program uses, nor swap one after it was looked at. Then what lies there
// already: the archive under both of its names, and "data".
QString DataStartUp::checkOwnership()
{
    const FileSystem &files = *m_services.files;
    if (const QString why = whyRefused(files.ownership(QStringLiteral(".")),
                                       QCoreApplication::translate("DataStartUp", "the working folder %1")
                                           .arg(QDir::currentPath()));
        !why.isEmpty())
        return refuse(Messages::systemFilesMissing, why);
    for (const QString &archive : {DataPaths::inUse, DataPaths::resting}) {
        if (const QString why = whyRefused(files.ownership(archive), archive); !why.isEmpty())
            return refuse(Messages::notOriginal(archive), why);
    }
    return checkDataFolder();
}

// "data" itself, and where a link there leads ("data\." is what it leads to).
QString DataStartUp::checkDataFolder()
{
    const FileSystem &files = *m_services.files;
    const QString directory = QLatin1String(DataFiles::directory);
    for (const QString &name : {directory, directory + QStringLiteral("\\.")}) {
        if (const QString why = whyRefused(files.ownership(name), QFile::decodeName(files.nativePath(directory)));
            !why.isEmpty())
            return refuse(Messages::picturesMissing, why);
    }
    return QString();
}

QString DataStartUp::refuse(const QString &message, const QString &reason)
{
    FailureReason::tell(reason);
    return message;
}

void DataStartUp::stopUnpacking()
{
    m_stopped = true;
    if (m_unpacking)
        m_unpacking->stop();
}
