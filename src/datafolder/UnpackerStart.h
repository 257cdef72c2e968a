// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Services.h"

#include <QString>

#include <memory>
#include <optional>

class OpenFile;
class ProgramImage;

// The start of the unpacking: finds and checks the data archive and, unless
// "data\z.ico" says the data is already there, checks the free space,
// renames the archive and starts it unpacking. The bytes that run are the
// ones checked, whatever becomes of the file.
class UnpackerStart
{
public:
    explicit UnpackerStart(const Services &services);
    ~UnpackerStart();
    UnpackerStart(const UnpackerStart &) = delete;
    UnpackerStart &operator=(const UnpackerStart &) = delete;

    // Returns the message to report, or an empty string.
    QString run();

    // The unpacker's process once run() has started one (-1 when it could not
    // start, the reason on standard error); none when nothing is unpacked.
    std::optional<qint64> unpacker() const { return m_unpacker; }

private:
    bool isOriginal(const QString &archive);

    const Services &m_services;
    std::unique_ptr<OpenFile> m_archive;   // the archive as checked, until it runs
    std::unique_ptr<ProgramImage> m_image; // its bytes as checked, sealed
    bool m_imageOffered = false;           // the system holds images: only one runs
    std::optional<qint64> m_unpacker;
};
