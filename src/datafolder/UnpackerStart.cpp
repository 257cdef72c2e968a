// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "UnpackerStart.h"

#include "DataPaths.h"
#include "FailureReason.h"
#include "FatalReport.h"
#include "ShippedArchive.h"
#include "FileSystem.h"
#include "ProcessLauncher.h"

#include "sha256.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

UnpackerStart::UnpackerStart(const Services &services)
    : m_services(services)
{
}

UnpackerStart::~UnpackerStart() = default;

QString UnpackerStart::run()
{
    using namespace DataPaths;
    const FileSystem &files = *m_services.files;

    QString archive;
    if (files.exists(resting))
        archive = resting;
    if (files.exists(inUse))
        archive = inUse;
    if (archive.isEmpty())
        return Messages::systemFilesMissing;

    if (!isOriginal(archive))
        return Messages::notOriginal(archive);

    if (!files.exists(dataFile(DataFiles::skipMarker))) {
        const qint64 required = DataFiles::budget;
        const qint64 free = files.freeSpace();
        if (free < required)
            //: %1: how many bytes more the disk must have free.
            return QCoreApplication::translate("UnpackerStart",
                                               "It is not enough space for unpacking of data(It is necessary %1 more byte).")
                .arg(required - free);

        // Not checked: the archive runs from what was read of it all the same.
        bool renamed = false;
        if (archive != inUse) {
            renamed = files.rename(archive, inUse);
            if (!renamed) {
                const int error = errno;
                //: %1 and %2 are the data archive's file names, %3 the system's reason.
                FailureReason::tell(QCoreApplication::translate("UnpackerStart", "cannot rename %1 to %2: %3")
                                        .arg(archive, inUse, FailureReason::errorText(error)));
            }
        }
        // Run as a program of its own, never through a shell, under the name
        // its messages go by.
        if (m_imageOffered && !m_image) {
            // The file may have changed since it was read: it does not run.
            //: %1 is the data archive's file name.
            FailureReason::tell(QCoreApplication::translate("UnpackerStart",
                                                            "cannot start %1: its checked copy could not be kept")
                                    .arg(inUse));
            m_unpacker = -1;
        } else {
            m_unpacker = m_services.launcher->start(m_image.get(), *m_archive, inUse.toLatin1(),
                                                    {QByteArrayLiteral("-y")});
        }
        // Nothing was unpacked: the archive gets its resting name back, and
        // the folder is as the next start found it.
        if (*m_unpacker < 0 && renamed)
            files.rename(inUse, archive);
    }
    m_image.reset();
    m_archive.reset();
    return {};
}

// The archive counts in whole records, and since the program is about to run
// it, its checksum must be the one this build shipped as well. It is opened
// once, not through a link and not waiting on a pipe, and what is counted and
// hashed is what is copied into the sealed image that runs: a file swapped
// in after the check never runs, and the archive's own mode does not matter.
bool UnpackerStart::isOriginal(const QString &archive)
{
    const ShippedArchive &shipped = m_services.archive;
    m_archive = m_services.files->openNotLinked(archive);
    if (!m_archive)
        return false;
    const qint64 size = m_archive->size();
    if (size < 0 || shipped.recordSize <= 0 || std::int32_t(size / shipped.recordSize) != shipped.recordCount)
        return false;
    m_image = m_services.launcher->newImage(DataPaths::inUse.toLatin1());
    m_imageOffered = m_image != nullptr;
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
    // Without an image (a system that holds none keeps an open file from
    // changing, as Windows does) the checked descriptor itself runs.
    if (m_image && !m_image->seal())
        m_image.reset();
    return true;
}
