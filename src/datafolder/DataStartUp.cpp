#include "DataStartUp.h"

#include "DataPaths.h"
#include "DesktopWindows.h"
#include "FatalReport.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "UnpackerStart.h"
#include "UnpackingWait.h"

#include <optional>
#include <utility>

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
    for (const char *name : DataFiles::requiredFiles) {
        if (!m_services.files->exists(DataPaths::dataFile(name)))
            return Messages::picturesMissing;
    }
    return QString();
}

void DataStartUp::stopUnpacking()
{
    m_stopped = true;
    if (m_unpacking)
        m_unpacking->stop();
}
