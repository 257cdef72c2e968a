// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The Windows implementations of the platform interfaces, on the system's
// own calls (run under Wine on the build machine).

#include "DesktopWindows.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"
#include "TerminationSignals.h"
#include "UiWakeUp.h"
#include "VisibleFrame.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <thread>

#include <windows.h>

namespace {

// The checks return from this helper only: after a failure the calling test runs on, already
// marked as failed. The file is closed as the helper returns, so its bytes are written and no
// handle is left to get in the way of the calls under test.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty one, so the tests compare
// with text that is not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test makes one object for the whole run and calls init() and cleanup() around each test
// function, and around each row of a data table, so no row sees the files of another.
class TestWindowsPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void existsOnlyForRegularFiles_data();
    void existsOnlyForRegularFiles();
    void renameNeverReplaces();
    void heldFileCannotBeReplacedButIsRenamedByItsOwner();
    void openNotLinkedReadsWhatIsThere();
    void removeFilesInRemovesOnlyTheNamed();
    void freeSpaceIsKnown();
    void folderLockOnePerFolder();
    void singleInstanceOnePerSession();
    void launcherStartsTheHeldFileAndStopsIt();
    void uiWakeUpFromAnotherThread();
    void sessionEndIsHandledBeforeItsMessageReturns();
    void visibleFrame_data();
    void visibleFrame();

private:
    // Made anew by init(); destroying it deletes the folder with what the test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_saved;
    // Shared by the tests. The names they pass are relative, so they mean the folder init() made
    // current.
    std::unique_ptr<FileSystem> m_files = FileSystem::system();
};

// Each test works in a fresh folder named beyond ASCII, as a pupil's may be.
void TestWindowsPlatform::init()
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zavirel-äöü €-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestWindowsPlatform::cleanup()
{
    // Windows does not remove a folder that is a process's current one, so the test steps out
    // before the folder is deleted.
    QDir::setCurrent(m_saved);
    m_dir.reset();
}

void TestWindowsPlatform::existsOnlyForRegularFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("a file") << QStringLiteral("Data.qlx") << true;
    QTest::newRow("in other capitals") << QStringLiteral("DATA.QLX") << true;
    QTest::newRow("in a folder, backslash") << QStringLiteral("data\\Kadr5.bmp") << true;
    QTest::newRow("in a folder, slash") << QStringLiteral("data/Kadr5.bmp") << true;
    QTest::newRow("a folder") << QStringLiteral("data") << false;
    QTest::newRow("missing") << QStringLiteral("Data.exe") << false;
    // Windows opens device names like a file, so an open that succeeds does not prove that a
    // regular file is there.
    QTest::newRow("a device") << QStringLiteral("NUL") << false;
    QTest::newRow("a device in a folder") << QStringLiteral("data\\CON") << false;
}

void TestWindowsPlatform::existsOnlyForRegularFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    write(QStringLiteral("Data.qlx"), "archive");
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    write(QStringLiteral("data/Kadr5.bmp"), "BM");
    // Both calls must agree on each name: what is said to exist can be opened, and a folder or
    // device is refused by both.
    QCOMPARE(m_files->exists(name), exists);
    QCOMPARE(m_files->openForReading(name) != nullptr, exists);
}

void TestWindowsPlatform::renameNeverReplaces()
{
    write(QStringLiteral("Data.qlx"), "archive");
    write(QStringLiteral("Data.exe"), "other");
    // Cleared so that EEXIST below can only come from this rename, not from an earlier call.
    errno = 0;
    QVERIFY(!m_files->rename(QStringLiteral("Data.qlx"), QStringLiteral("Data.exe")));
    QCOMPARE(errno, EEXIST); // the reason the program says
    QCOMPARE(contents(QStringLiteral("Data.exe")), QByteArray("other"));
    // errno still holds EEXIST here, so ENOENT shows that a missing source sets its own reason.
    QVERIFY(!m_files->rename(QStringLiteral("Missing.qlx"), QStringLiteral("Data.bak")));
    QCOMPARE(errno, ENOENT);
    // With the target gone the same rename succeeds: only the existing file stood in its way.
    QVERIFY(m_files->remove(QStringLiteral("Data.exe")));
    QVERIFY(m_files->rename(QStringLiteral("Data.qlx"), QStringLiteral("Data.exe")));
    QCOMPARE(contents(QStringLiteral("Data.exe")), QByteArray("archive"));
    QVERIFY(!m_files->exists(QStringLiteral("Data.qlx")));
}

// While the checked archive is open, no one may write it, delete it or move
// it away and put another file under its name; the program renames it
// itself, through the handle, and what that handle reads stays the same.
void TestWindowsPlatform::heldFileCannotBeReplacedButIsRenamedByItsOwner()
{
    write(QStringLiteral("Data.qlx"), "archive");
    auto held = m_files->openNotLinked(QStringLiteral("Data.qlx"));
    QVERIFY(held);

    // This open shares everything, so a refusal can only come from what the held handle does not
    // share.
    const HANDLE writer = CreateFileW(L"Data.qlx", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    QCOMPARE(writer, INVALID_HANDLE_VALUE);
    QVERIFY(!DeleteFileW(L"Data.qlx"));
    QVERIFY(!MoveFileExW(L"Data.qlx", L"Moved.qlx", 0));

    QVERIFY(m_files->rename(QStringLiteral("Data.qlx"), QStringLiteral("Data.exe")));
    QVERIFY(!m_files->exists(QStringLiteral("Data.qlx")));
    QVERIFY(m_files->exists(QStringLiteral("Data.exe")));
    // Still held under its new name.
    QVERIFY(!DeleteFileW(L"Data.exe"));
    // Seven bytes, the exact length of "archive", read through the handle opened under the old
    // name.
    QByteArray read(7, '\0');
    QVERIFY(held->read(reinterpret_cast<unsigned char *>(read.data()), std::size_t(read.size())));
    QCOMPARE(read, QByteArray("archive"));

    // The handle has to be closed first: while it is open, deleting is refused, as the check above
    // shows.
    held.reset();
    QVERIFY(m_files->remove(QStringLiteral("Data.exe")));
}

void TestWindowsPlatform::openNotLinkedReadsWhatIsThere()
{
    // 200003 bytes, enough that the contents may come in several pieces; the different ending
    // shows that the last one arrived too.
    const QByteArray bytes = QByteArray(200000, 'z') + "end";
    write(QStringLiteral("Data.qlx"), bytes);
    const auto file = m_files->openNotLinked(QStringLiteral("data.QLX"));
    QVERIFY(file);
    QCOMPARE(file->size(), qint64(bytes.size()));
    QByteArray all;
    QVERIFY(file->readAll([&all](const char *data, qsizetype size) { all.append(data, size); }));
    QCOMPARE(all, bytes);
    // One byte more than the file has, 200004 against 200003: a read that cannot fill its buffer
    // fails as a whole instead of reporting a part.
    QByteArray tooMuch(bytes.size() + 1, '\0');
    QVERIFY(!file->read(reinterpret_cast<unsigned char *>(tooMuch.data()), std::size_t(tooMuch.size())));
    QVERIFY(!m_files->openNotLinked(QStringLiteral("NUL")));
    QVERIFY(!m_files->openNotLinked(QStringLiteral("missing")));
}

void TestWindowsPlatform::removeFilesInRemovesOnlyTheNamed()
{
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    write(QStringLiteral("data/Kadr0.bmp"), "BM");
    write(QStringLiteral("data/Kadr1.bmp"), "BM");
    write(QStringLiteral("data/notes.txt"), "mine");
    // Three names but two files: KADR0.BMP matches Kadr0.bmp whatever the capitals, and Kadr2.bmp,
    // which is not there, is passed over without being counted. The result is 2.
    const int removed = m_files->removeFilesIn(QStringLiteral("data"),
                                               {QStringLiteral("KADR0.BMP"), QStringLiteral("Kadr1.bmp"),
                                                QStringLiteral("Kadr2.bmp")});
    QCOMPARE(removed, 2);
    QCOMPARE(QDir(QStringLiteral("data")).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
    // A folder that still holds a file is not removed, so the user's notes.txt survives until it
    // is deleted by name.
    QVERIFY(!m_files->removeDirectory(QStringLiteral("data")));
    QVERIFY(m_files->remove(QStringLiteral("data\\notes.txt")));
    QVERIFY(m_files->removeDirectory(QStringLiteral("data")));
    // The folder itself is gone by now: that counts as nothing removed, not as an error.
    QCOMPARE(m_files->removeFilesIn(QStringLiteral("data"), {QStringLiteral("Kadr0.bmp")}), 0);
}

void TestWindowsPlatform::freeSpaceIsKnown()
{
    QVERIFY(m_files->freeSpace() > 0);
}

void TestWindowsPlatform::folderLockOnePerFolder()
{
    // Two locks in one process play two copies of the program, so a lock has to exclude others
    // even within its own process.
    auto first = FolderLock::system();
    auto second = FolderLock::system();
    using Outcome = FolderLock::Outcome;
    QCOMPARE(first->acquire(), Outcome::Taken);
    // Asking again while holding the lock is harmless and gives Taken, not Held.
    QCOMPARE(first->acquire(), Outcome::Taken);
    QCOMPARE(second->acquire(), Outcome::Held);

    // Another folder is another lock.
    QVERIFY(QDir().mkdir(QStringLiteral("other")));
    QVERIFY(QDir::setCurrent(QStringLiteral("other")));
    auto elsewhere = FolderLock::system();
    QCOMPARE(elsewhere->acquire(), Outcome::Taken);
    // Back to the first folder before the second lock tries again, since the lock goes by the
    // current folder.
    QVERIFY(QDir::setCurrent(QStringLiteral("..")));

    // Given up with its holder, however that ends.
    first.reset();
    QCOMPARE(second->acquire(), Outcome::Taken);
}

void TestWindowsPlatform::singleInstanceOnePerSession()
{
    auto first = DesktopWindows::system();
    auto second = DesktopWindows::system();
    QVERIFY(first->claimSingleInstance());
    QVERIFY(!second->claimSingleInstance());
    // The claim ends with its object, and the one refused before can then claim without being made
    // anew.
    first.reset();
    QVERIFY(second->claimSingleInstance());
}

// The child runs from the held file under the name it is given, with its
// arguments as they are; asked to stop, it does so by itself.
void TestWindowsPlatform::launcherStartsTheHeldFileAndStopsIt()
{
    // The child is copied into the test's folder so that it can be held and started as Data.exe.
    // It waits for the event named by handle in ZAVIREL_STOP_EVENT.
    QVERIFY(QFile::copy(QStringLiteral(ZAVIREL_STOP_CHILD), QStringLiteral("Data.exe")));
    const auto file = m_files->openNotLinked(QStringLiteral("Data.exe"));
    QVERIFY(file);
    auto launcher = ProcessLauncher::system();
    QVERIFY(!launcher->newImage("Data.exe"));
    const qint64 pid = launcher->start(nullptr, *file, "Data.exe", {QByteArrayLiteral("-y")});
    QVERIFY(pid > 0);
    QVERIFY(!launcher->hasEnded(pid));
    // Watch and spy are set up while the child still runs, so its end cannot slip by before anyone
    // listens.
    const std::unique_ptr<ProcessEndWatch> watch = launcher->watchEnd(pid);
    QVERIFY(watch);
    QSignalSpy ended(watch.get(), &ProcessEndWatch::ended);

    // The test's own handle keeps the process object, and with it the exit status, after the child
    // has ended and the launcher has let go. Waiting needs SYNCHRONIZE, reading the status the
    // query right.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, DWORD(pid));
    QVERIFY(process);
    launcher->stop(pid, 30000);
    QVERIFY(launcher->hasEnded(pid));
    // A wait of zero only looks: the child must be over by the time stop() returns.
    QCOMPARE(WaitForSingleObject(process, 0), DWORD(WAIT_OBJECT_0));
    DWORD status = 0;
    QVERIFY(GetExitCodeProcess(process, &status));
    CloseHandle(process);
    QCOMPARE(status, DWORD(3)); // it saw the stop event: not ended outright
    // The signal may need the event loop, which this check keeps running while it waits.
    QTRY_VERIFY(ended.count() > 0);
}

void TestWindowsPlatform::uiWakeUpFromAnotherThread()
{
    const std::unique_ptr<UiWakeUp> wakeUp = UiWakeUp::create();
    QSignalSpy woken(wakeUp.get(), &UiWakeUp::woken);
    // Joined at once, so the reference to wakeUp stays valid and wake() has returned before the
    // count is looked at.
    std::thread([&wakeUp] { wakeUp->wake(); }).join();
    QTRY_COMPARE(woken.count(), 1);
}

// WM_ENDSESSION reaches every top-level window; what it asks is done by the
// time the message returns, once.
void TestWindowsPlatform::sessionEndIsHandledBeforeItsMessageReturns()
{
    const std::unique_ptr<TerminationSignals> watch = TerminationSignals::watch();
    QSignalSpy received(watch.get(), &TerminationSignals::received);
    HWND window = nullptr;
    // Goes through the top-level windows of this class, each search starting after the last one
    // found. Another running copy may own one, so the process id decides; if none is ours, window
    // ends as null and the check below fails.
    while ((window = FindWindowExW(nullptr, window, L"ZavirelSessionWatch", nullptr))) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId())
            break;
    }
    QVERIFY(window);
    // The query only asks whether the session may end: it is answered with yes, but nothing is to
    // be shut down yet.
    QCOMPARE(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), LRESULT(TRUE));
    QCOMPARE(received.count(), 0);
    SendMessageW(window, WM_ENDSESSION, FALSE, 0); // the end was called off
    QCOMPARE(received.count(), 0);
    // Sent to a window of the same thread, the message is handled inside this call, so the count
    // is checked at once, without running the event loop.
    SendMessageW(window, WM_ENDSESSION, TRUE, 0);
    QCOMPARE(received.count(), 1);
    SendMessageW(window, WM_ENDSESSION, TRUE, 0);
    QCOMPARE(received.count(), 1);
}

// The frame a window is centred by is the one a user sees: the desktop window
// manager's bounds tell the invisible borders apart, and without them (Wine,
// no composition, a frame not made yet) the style's whole frame counts.
void TestWindowsPlatform::visibleFrame_data()
{
    QTest::addColumn<QMargins>("styleFrame");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<std::optional<QRect>>("drawn");
    QTest::addColumn<QMargins>("expected");

    // Margins go left, top, right, bottom. The window of 816 by 639 less this frame leaves 800 by
    // 600 inside.
    const QMargins frame100(8, 31, 8, 8);
    const QRect window(100, 50, 816, 639);
    // The drawn bounds lie 7 pixels inside at left, right and bottom and 0 at the top, so 8 - 7 =
    // 1 and 31 - 0 = 31 stay visible.
    QTest::newRow("at 100 %: seven invisible pixels on three sides")
        << frame100 << window << std::optional<QRect>(window - QMargins(7, 0, 7, 7)) << QMargins(1, 31, 1, 1);
    // A window left of the main screen, with negative coordinates: -990 - (-1000) = 10 invisible
    // pixels at the left, 10 at the right and bottom too, and 11 - 10 = 1 is left of each.
    QTest::newRow("at 150 %") << QMargins(11, 45, 11, 11) << QRect(-1000, 0, 1000, 800)
                              << std::optional<QRect>(QRect(-990, 0, 980, 790)) << QMargins(1, 45, 1, 1);
    QTest::newRow("bounds that are the window: nothing invisible")
        << frame100 << window << std::optional<QRect>(window) << frame100;
    QTest::newRow("no bounds") << frame100 << window << std::optional<QRect>() << frame100;
    // One pixel past the right edge would make the invisible part -1 and the frame 9 wide, so such
    // bounds are set aside and the style's frame is used.
    QTest::newRow("bounds beyond the window") << frame100 << window
                                              << std::optional<QRect>(window + QMargins(0, 0, 1, 0)) << frame100;
    // 9 invisible pixels out of a frame of 8 would leave -1 at the left; one impossible side is
    // enough to drop the bounds for all four.
    QTest::newRow("bounds inside more than the frame") << frame100 << window
                                                       << std::optional<QRect>(window - QMargins(9, 0, 7, 7))
                                                       << frame100;
    QTest::newRow("empty bounds") << frame100 << window << std::optional<QRect>(QRect(120, 60, 0, 0)) << frame100;
}

void TestWindowsPlatform::visibleFrame()
{
    QFETCH(QMargins, styleFrame);
    QFETCH(QRect, window);
    QFETCH(std::optional<QRect>, drawn);
    QFETCH(QMargins, expected);
    // The calculation takes plain numbers and needs no window, so the table gives the same results
    // with or without a compositor.
    QCOMPARE(VisibleFrame::of(styleFrame, window, drawn), expected);
}

// No GUI application is made; the core one still provides the event loop that the waiting checks
// need.
QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "tst_windowsplatform.moc"
