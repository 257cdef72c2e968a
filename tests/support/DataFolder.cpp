#include "DataFolder.h"

#include <QDirIterator>
#include <QFile>

QString picturesDirectory()
{
    return QStringLiteral(ZAVIREL_PICTURES_DIR);
}

DataFolder::DataFolder()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

DataFolder::~DataFolder()
{
    QDir::setCurrent(m_previous);
}

void DataFolder::unpackPictures()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    const QDir source(picturesDirectory());
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), m_dir.filePath(QStringLiteral("data/") + name));
}

QStringList DataFolder::contents() const
{
    QStringList names;
    QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(m_dir.path()).relativeFilePath(it.next()));
    names.sort();
    return names;
}
