#pragma once

#include "DataFiles.h"
#include "Services.h"

#include <QString>

#include <cstdint>

// The data archive beside the program, and the "data" directory it unpacks
// into: found, checked and run at start-up, cleaned away at exit.
class DataPackage
{
public:
    // Bytes the unpacked data may take at most.
    static constexpr qint64 requiredSpace = DataFiles::budget;

    explicit DataPackage(const Services &services);

    // A file of the "data" directory, under its name there.
    static QString dataFile(const char *name);
    // The file name of a frame, without its directory.
    static QString frameName(std::int32_t frameNo);
    // The frame file for a frame number, under the given spelling of the
    // directory ("Data" or "data": the same directory).
    static QString frameFile(const char *directory, std::int32_t frameNo);

    // Finds and checks the archive and, unless "data\z.ico" says the data is
    // already there, unpacks it (showing the splash meanwhile), then checks
    // that the icons and the help picture are present. Returns the message to
    // report, or an empty string when the pictures are ready to load.
    QString prepare();

    // Deletes the unpacked files, removes "data" when that leaves it empty,
    // and gives the archive its resting name again. Checks nothing.
    void cleanUp() const;

private:
    bool isOriginal(const QString &archive) const;
    void waitForUnpacking(qint64 pid);

    const Services &m_services;
};
