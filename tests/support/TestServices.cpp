// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "TestServices.h"


#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// The condition is tested before the deadline, so it gets at least one try even with a timeout of
// 0.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(100);
    }
    return true;
}

// m_facts keeps a pointer into m_sha256Hex, which therefore has to be declared, and so
// initialised, first. A 1024-byte archive gives 1024 / 512 = 2 records; a trailing part of a
// record is not counted.
ArchiveFacts::ArchiveFacts(const QByteArray &archive)
    : m_sha256Hex(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())
    , m_facts{512, int(archive.size() / 512), m_sha256Hex.constData()}
{
}

QByteArray standInArchive()
{
    QByteArray bytes = "#!/bin/sh\n# a stand-in data archive\nexit 1\n";
    // Pads the 43 bytes of script with 981 '#' to 1024, two whole 512-byte records. A shell leaves
    // at "exit 1" before reaching them.
    bytes.append(QByteArray(1024 - bytes.size(), '#'));
    return bytes;
}

#ifdef _WIN32
// A temporary file the C runtime deletes when it is closed.
CapturedStandardError::CapturedStandardError()
    : m_saved(::_dup(_fileno(stderr)))
    , m_file(-1)
{
    std::FILE *file = std::tmpfile();
    m_file = file ? ::_dup(_fileno(file)) : -1;
    if (file)
        std::fclose(file);
    if (m_saved < 0 || m_file < 0)
        qFatal("cannot capture standard error");
    std::fflush(stderr);
    ::_dup2(m_file, _fileno(stderr));
}

CapturedStandardError::~CapturedStandardError()
{
    std::fflush(stderr);
    ::_dup2(m_saved, _fileno(stderr));
    ::_close(m_saved);
    ::_close(m_file);
}

QByteArray CapturedStandardError::text() const
{
    std::fflush(stderr);
    // Descriptors made by _dup share one position, so reading moves the place where stderr writes
    // next; it is put back afterwards.
    const long end = ::_lseek(m_file, 0, SEEK_CUR);
    QByteArray text;
    char block[4096];
    int n;
    ::_lseek(m_file, 0, SEEK_SET);
    while ((n = ::_read(m_file, block, sizeof block)) > 0)
        text.append(block, n);
    ::_lseek(m_file, end, SEEK_SET);
    return text;
}
#else
// O_TMPFILE gives a file without a name, gone once its last descriptor closes.
CapturedStandardError::CapturedStandardError()
    : m_saved(::dup(STDERR_FILENO))
    , m_file(::open("/tmp", O_RDWR | O_TMPFILE | O_CLOEXEC, 0600))
{
    if (m_saved < 0 || m_file < 0)
        qFatal("cannot capture standard error");
    // Text buffered earlier goes to the old standard error, not into the capture.
    std::fflush(stderr);
    ::dup2(m_file, STDERR_FILENO);
}

CapturedStandardError::~CapturedStandardError()
{
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    ::close(m_file);
}

QByteArray CapturedStandardError::text() const
{
    std::fflush(stderr);
    QByteArray text;
    char block[4096];
    ssize_t n;
    // pread() takes its own offset and leaves the shared position alone, so later writes still
    // append.
    for (off_t at = 0; (n = ::pread(m_file, block, sizeof block, at)) > 0; at += n)
        text.append(block, n);
    return text;
}
#endif
