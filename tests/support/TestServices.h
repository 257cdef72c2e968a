// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Services.h"
#include "Session.h"
#include "Clock.h"
#include "DesktopWindows.h"
#include "FailureReason.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// A clock the test sets by hand. A thread waiting for a later time sleeps a
// millisecond at a time, so that it sees the test's next setting promptly.
class FakeClock final : public Clock
{
public:
    double now() const override { return m_now.load(); }
    WakeTime wakeTimeFor(double value) const override
    {
        const WakeTime now = std::chrono::steady_clock::now();
        return value <= m_now.load() ? now : now + std::chrono::milliseconds(1);
    }
    void set(double dayFraction) { m_now = dayFraction; }

private:
    std::atomic<double> m_now{0.5};
};

// The system's file services with a free-space figure the test chooses,
// keeping a list of the files it opened for reading.
class TestFileSystem final : public FileSystem
{
public:
    QByteArray nativePath(const QString &name) const override { return m_system->nativePath(name); }
    bool exists(const QString &name) const override { return m_system->exists(name); }
    bool remove(const QString &name) const override { return m_system->remove(name); }
    int removeFilesIn(const QString &directory, const QStringList &names) const override
    {
        return m_system->removeFilesIn(directory, names);
    }
    bool rename(const QString &from, const QString &to) const override { return m_system->rename(from, to); }
    bool removeDirectory(const QString &name) const override { return m_system->removeDirectory(name); }
    std::unique_ptr<OpenFile> openForReading(const QString &name) const override
    {
        std::unique_ptr<OpenFile> file = m_system->openForReading(name);
        if (file)
            opened.append(name);
        return file;
    }
    std::unique_ptr<OpenFile> openNotLinked(const QString &name) const override
    {
        return m_system->openNotLinked(name);
    }
    Ownership ownership(const QString &name) const override { return m_system->ownership(name); }
    qint64 freeSpace() const override { return m_freeSpace ? *m_freeSpace : m_system->freeSpace(); }

    void setFreeSpace(std::optional<qint64> bytes) { m_freeSpace = bytes; }

    mutable QStringList opened;

private:
    std::unique_ptr<FileSystem> m_system = FileSystem::system();
    std::optional<qint64> m_freeSpace;
};

// Records the error boxes and the ends of the program instead of showing or ending anything.
class RecordingSession final : public Session
{
public:
    // A run of its own: no reason told before it belongs to its reports.
    RecordingSession() { FailureReason::take(); }
    void showError(QWidget *, const QString &text, const QString &reasons) override
    {
        errors.append(text);
        details.append(reasons);
        if (whileShown)
            whileShown();
    }
    void end(int status) override { endings.append(status); }

    QStringList errors;
    QStringList details; // each box's reasons, empty where it had none
    QList<int> endings;
    std::function<void()> whileShown; // what happens while a box would be up
};

// The facts the program checks an archive against, for any archive's bytes.
class ArchiveFacts
{
public:
    explicit ArchiveFacts(const QByteArray &archive);
    const ShippedArchive &facts() const { return m_facts; }

private:
    QByteArray m_sha256Hex;
    ShippedArchive m_facts;
};

// A stand-in archive that is never meant to run: the folders of most tests
// hold unpacked pictures and the marker that skips unpacking.
QByteArray standInArchive();

// A hand-driven clock, a recording session and the stand-in archive; the
// system's own files, processes, folder lock and desktop windows.
struct TestServices
{
    FakeClock clock;
    TestFileSystem files;
    RecordingSession session;
    std::unique_ptr<ProcessLauncher> launcher = ProcessLauncher::system();
    std::unique_ptr<FolderLock> folderLock = FolderLock::system();
    std::unique_ptr<DesktopWindows> desktop = DesktopWindows::system();
    ArchiveFacts archive{standInArchive()};
    int unpackTimeoutMs = 20000;

    Services services()
    {
        return Services{.clock = &clock,
                        .files = &files,
                        .session = &session,
                        .launcher = launcher.get(),
                        .folderLock = folderLock.get(),
                        .desktop = desktop.get(),
                        .archive = archive.facts(),
                        .unpackTimeoutMs = unpackTimeoutMs};
    }
};

// What the process writes to its standard error while this lives, the
// program's own lines and those of the processes it starts.
class CapturedStandardError
{
public:
    CapturedStandardError();
    ~CapturedStandardError();
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    QByteArray text() const;

private:
    int m_saved;
    int m_file;
};


// Processes events until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);
