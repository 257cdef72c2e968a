#pragma once

#include "DataFiles.h"
#include "Services.h"

#include <QString>

#include <cstdint>
#include <memory>

class OpenFile;
class ProgramImage;
class QEventLoop;

// The data archive beside the program, and the "data" directory it unpacks
// into: found, checked and run at start-up, cleaned away at exit.
class DataPackage
{
public:
    // Bytes the unpacked data may take at most.
    static constexpr qint64 requiredSpace = DataFiles::budget;

    explicit DataPackage(const Services &services);
    ~DataPackage();
    DataPackage(const DataPackage &) = delete;
    DataPackage &operator=(const DataPackage &) = delete;

    // A file of the "data" directory, under its name there.
    static QString dataFile(const char *name);
    // The file name of a frame, without its directory.
    static QString frameName(std::int32_t frameNo);
    // The frame file for a frame number, under the given spelling of the
    // directory ("Data" or "data": the same directory).
    static QString frameFile(const char *directory, std::int32_t frameNo);

    // Finds and checks the archive and, unless "data\z.ico" says the data is
    // already there, checks the free space, renames the archive and starts it
    // unpacking: the bytes that run are the ones checked, whatever becomes of
    // the file. Returns the message to report, or an empty string.
    QString startUnpacking();
    // Waits for the unpacking under way, if any (showing the splash
    // meanwhile), then checks that the icons and the help picture are present.
    // Returns the message to report, or an empty string when the pictures are
    // ready to load, or at once once stopUnpacking() has run.
    QString finishUnpacking();
    // Ends the wait, if one is under way, and the unpacker, if it still runs:
    // nothing more is written into "data" once this returns.
    void stopUnpacking();

    // Deletes the unpacked files, removes "data" when that leaves it empty,
    // and gives the archive its resting name again. Checks nothing.
    void cleanUp() const;

private:
    bool isOriginal(const QString &archive);
    void waitForUnpacking();

    const Services &m_services;
    std::unique_ptr<OpenFile> m_archive;   // the archive as checked, until it runs
    std::unique_ptr<ProgramImage> m_image; // its bytes as checked, sealed
    qint64 m_unpacker = -1;                // the unpacker's process, once started
    bool m_unpacking = false;
    bool m_stopped = false;
    QEventLoop *m_wait = nullptr; // while waiting for the unpacker
};
