// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The platform layer: Windows-style names on a case-sensitive file system,
// opening without waiting, starting the checked bytes, the folder lock, the
// UI thread's wake-up and the clock's wake times.

#include "DataFolder.h"
#include "Clock.h"
#include "Display.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"
#include "UiWakeUp.h"
#include "TestServices.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <grp.h>
#include <thread>
#include <unistd.h>

namespace {

[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The environment variables the lock's place follows, set for one test and
// put back afterwards.
class LockPlace
{
public:
    LockPlace()
        : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
        , m_home(qgetenv("HOME"))
        , m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime().toLocal8Bit());
        qputenv("HOME", m_homeDir.path().toLocal8Bit());
    }
    ~LockPlace()
    {
        if (m_hadRuntime)
            qputenv("XDG_RUNTIME_DIR", m_runtime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        qputenv("HOME", m_home);
    }
    LockPlace(const LockPlace &) = delete;
    LockPlace &operator=(const LockPlace &) = delete;

    QString runtime() const { return m_runtimeDir.path(); }
    QString home() const { return m_homeDir.path(); }
    // The lock file of the current working directory inside that folder.
    static QString lockFile(const QString &folder)
    {
        struct stat working{};
        ::stat(".", &working);
        return folder + QStringLiteral("/folder-%1-%2").arg(qulonglong(working.st_dev)).arg(qulonglong(working.st_ino));
    }

private:
    const QByteArray m_runtime;
    const QByteArray m_home;
    const bool m_hadRuntime;
    QTemporaryDir m_runtimeDir; // 0700, ours, as a session's runtime folder is
    QTemporaryDir m_homeDir;
};

bool isRoot()
{
    return ::geteuid() == 0;
}

} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsNames_data();
    void windowsNames();
    void renameNeverReplaces();
    void removeDirectoryOnlyWhenEmpty();
    void removingFilesNeverLeavesTheRealDirectory_data();
    void removingFilesNeverLeavesTheRealDirectory();
    void openingNeverWaits_data();
    void openingNeverWaits();
    void readingAnOpenFile();
    void startingTheCheckedBytes_data();
    void startingTheCheckedBytes();
    void stoppingAndCollecting();
    void startedProgramsGetTheDefaultBrokenPipe();
    void oneLockPerFolder();
    void whereTheLockLies_data();
    void whereTheLockLies();
    void aCrashWhileConnecting_data();
    void aCrashWhileConnecting();
    void aLockFileThatIsNoFile_data();
    void aLockFileThatIsNoFile();
    void anotherUserCannotHoldTheLock();
    void startedProgramsLeaveTheLockBehind();
    void wakingTheUiThread_data();
    void wakingTheUiThread();
    void sleepingTowardATimeOfTheClock_data();
    void sleepingTowardATimeOfTheClock();
    void settingTheWallClockMovesNothing();
};

void PlatformTest::windowsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<bool>("exists");

    QTest::newRow("as written") << "data\\Kadr5.bmp" << QByteArray("data/Kadr5.bmp") << true;
    QTest::newRow("directory in other case") << "Data\\Kadr5.bmp" << QByteArray("data/Kadr5.bmp") << true;
    QTest::newRow("every part in other case") << "DATA\\kadr5.BMP" << QByteArray("data/Kadr5.bmp") << true;
    QTest::newRow("forward slashes") << "data/KADR5.bmp" << QByteArray("data/Kadr5.bmp") << true;
    QTest::newRow("missing file keeps its name") << "Data\\Kadr41.bmp" << QByteArray("data/Kadr41.bmp") << false;
    QTest::newRow("missing directory") << "Nowhere\\Kadr5.bmp" << QByteArray("Nowhere/Kadr5.bmp") << false;
    QTest::newRow("a directory is no file") << "DATA" << QByteArray("data") << false;
    QTest::newRow("top-level file") << "data.QLX" << QByteArray("Data.qlx") << true;
    QTest::newRow("leading separator") << "\\Data\\Kadr5.bmp" << QByteArray("data/Kadr5.bmp") << true;
    QTest::newRow("a link to the file") << "Data\\Link.bmp" << QByteArray("data/Link.bmp") << true;
    QTest::newRow("a link to a directory") << "data\\Up" << QByteArray("data/Up") << false;
    QTest::newRow("a dangling link") << "data\\Gone.bmp" << QByteArray("data/Gone.bmp") << false;
}

void PlatformTest::windowsNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, native);
    QFETCH(bool, exists);

    DataFolder folder;
    QDir().mkdir("data");
    QVERIFY(writeFile("data/Kadr5.bmp", "frame"));
    QVERIFY(writeFile("Data.qlx"));
    QVERIFY(QFile::link("Kadr5.bmp", "data/Link.bmp"));
    QVERIFY(QFile::link("..", "data/Up"));
    QVERIFY(QFile::link("missing", "data/Gone.bmp"));

    const auto files = FileSystem::system();
    QCOMPARE(files->nativePath(name), native);
    QCOMPARE(files->exists(name), exists);
    // Opened, the name is the same file.
    const auto file = files->openForReading(name);
    QCOMPARE(file && file->size() >= 0, exists);
    if (exists && native.startsWith("data/")) {
        unsigned char bytes[5];
        QVERIFY(file->read(bytes, sizeof bytes));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 5), QByteArray("frame"));
    }
}

void PlatformTest::renameNeverReplaces()
{
    DataFolder folder;
    const auto files = FileSystem::system();
    QVERIFY(writeFile("Data.exe", "new"));
    QVERIFY(writeFile("Data.qlx", "old"));

    QVERIFY(!files->rename("Data.exe", "Data.qlx"));
    QCOMPARE(folder.contents(), (QStringList{"Data.exe", "Data.qlx"}));
    QVERIFY(!files->rename("missing", "other"));

    QVERIFY(files->remove("DATA.QLX"));
    QVERIFY(files->rename("data.EXE", "Data.qlx"));
    QCOMPARE(folder.contents(), QStringList{"Data.qlx"});
    QFile moved("Data.qlx");
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), QByteArray("new"));
}

void PlatformTest::removeDirectoryOnlyWhenEmpty()
{
    DataFolder folder;
    const auto files = FileSystem::system();
    QDir().mkdir("data");
    QVERIFY(writeFile("data/z.ico"));

    QVERIFY(!files->removeDirectory("Data"));
    QVERIFY(files->remove("Data\\Z.ico"));
    QVERIFY(files->removeDirectory("Data"));
    QVERIFY(folder.contents().isEmpty());
}

void PlatformTest::removingFilesNeverLeavesTheRealDirectory_data()
{
    QTest::addColumn<bool>("symlink");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("real directory") << false << QStringList{"data", "data/z.ico", "elsewhere", "elsewhere/Kadr5.bmp"};
    QTest::newRow("symbolic link to another folder")
        << true << QStringList{"data", "elsewhere", "elsewhere/Kadr5.bmp", "elsewhere/bg.bmp", "elsewhere/z.ico"};
}

void PlatformTest::removingFilesNeverLeavesTheRealDirectory()
{
    QFETCH(bool, symlink);
    QFETCH(QStringList, left);

    DataFolder folder;
    QDir().mkdir("elsewhere");
    QVERIFY(writeFile("elsewhere/Kadr5.bmp"));
    if (symlink) {
        QVERIFY(writeFile("elsewhere/bg.bmp"));
        QVERIFY(writeFile("elsewhere/z.ico"));
        QVERIFY(QFile::link("elsewhere", "data"));
    } else {
        QDir().mkdir("data");
        QVERIFY(writeFile("data/KADR5.BMP"));
        QVERIFY(writeFile("data/bg.bmp"));
        QVERIFY(writeFile("data/z.ico"));
    }

    const auto files = FileSystem::system();
    QCOMPARE(files->removeFilesIn("Data", {"Kadr5.bmp", "bg.bmp", "missing.ico"}), symlink ? 0 : 2);
    QVERIFY(!files->removeDirectory("data"));
    QCOMPARE(folder.contents(), left);
}

void PlatformTest::openingNeverWaits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");        // exists, and opens for reading
    QTest::addColumn<bool>("opensNotLinked");

    QTest::newRow("a file") << "file" << true << true;
    QTest::newRow("a link to a file") << "link to file" << true << false;
    QTest::newRow("a pipe") << "pipe" << false << false;
    QTest::newRow("a link to a pipe") << "link to pipe" << false << false;
    QTest::newRow("a socket") << "socket" << false << false;
    QTest::newRow("a device") << "device" << false << false;
    QTest::newRow("a directory") << "directory" << false << false;
}

// A pipe opened for reading waits for a writer, for good: nothing that is no
// regular file is opened as one, and nothing waits.
void PlatformTest::openingNeverWaits()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(bool, opensNotLinked);

    DataFolder folder;
    QVERIFY(writeFile("target", "bytes"));
    QCOMPARE(::mkfifo("pipe", 0644), 0);
    if (kind == QLatin1String("file"))
        QVERIFY(writeFile("Data.qlx", "bytes"));
    else if (kind == QLatin1String("link to file"))
        QVERIFY(QFile::link("target", "Data.qlx"));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo("Data.qlx", 0644), 0);
    else if (kind == QLatin1String("link to pipe"))
        QVERIFY(QFile::link("pipe", "Data.qlx"));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link("/dev/zero", "Data.qlx"));
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir("Data.qlx"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto closeSocket = qScopeGuard([sock] { ::close(sock); });
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "Data.qlx");
        QCOMPARE(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }

    const auto files = FileSystem::system();
    QCOMPARE(files->exists("data.QLX"), opens);
    const std::unique_ptr<OpenFile> file = files->openForReading("data.QLX");
    QCOMPARE(bool(file), opens);
    if (file)
        QCOMPARE(file->size(), qint64(5));
    QCOMPARE(bool(files->openNotLinked("Data.qlx")), opensNotLinked);
}

void PlatformTest::readingAnOpenFile()
{
    DataFolder folder;
    QVERIFY(writeFile("Data.qlx", "#!/bin/sh\n"));
    const auto files = FileSystem::system();
    const std::unique_ptr<OpenFile> file = files->openForReading("DATA.QLX");
    QVERIFY(file);
    QCOMPARE(file->size(), qint64(10));
    QByteArray read;
    QVERIFY(file->readAll([&read](const char *data, qsizetype size) { read.append(data, size); }));
    QCOMPARE(read, QByteArray("#!/bin/sh\n"));
    unsigned char start[11];
    QVERIFY(file->read(start, 10));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(start), 10), read);
    QVERIFY(!file->read(start, 11)); // more than there is
    QVERIFY(!files->openForReading("missing"));
}

namespace {

// A program that says which one it is, in a file of the folder it runs in.
QByteArray sayingProgram(const QByteArray &word)
{
    return "#!/bin/sh\necho " + word + " \"$@\" > said\n";
}

} // namespace

void PlatformTest::startingTheCheckedBytes_data()
{
    QTest::addColumn<bool>("image");          // the checked bytes copied into an image
    QTest::addColumn<bool>("runnableFile");   // the file's own mode lets it run
    QTest::addColumn<QString>("afterwards");  // what becomes of the file once checked
    QTest::addColumn<QByteArray>("said");     // empty: nothing ran
    QTest::addColumn<QByteArray>("error");    // on standard error

    QTest::newRow("from the image, the file replaced") << true << false << "replaced" << QByteArray("checked -y\n")
                                                       << QByteArray();
    QTest::newRow("from the image, the file rewritten") << true << true << "rewritten"
                                                        << QByteArray("checked -y\n") << QByteArray();
    QTest::newRow("from the image, the file gone") << true << false << "removed" << QByteArray("checked -y\n")
                                                   << QByteArray();
    QTest::newRow("no image: the checked file, replaced meanwhile") << false << true << "replaced"
                                                                    << QByteArray("checked -y\n") << QByteArray();
    QTest::newRow("no image, and the file may not run") << false << false << "kept" << QByteArray()
        << QByteArray("zavirel: cannot start Data.exe: Permission denied\n");
}

// What runs is what was read, whatever happens to the file after.
void PlatformTest::startingTheCheckedBytes()
{
    QFETCH(bool, image);
    QFETCH(bool, runnableFile);
    QFETCH(QString, afterwards);
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, error);

    DataFolder folder;
    folder.writeFile("Data.exe", sayingProgram("checked"), runnableFile);
    const auto files = FileSystem::system();
    const auto launcher = ProcessLauncher::system();
    const std::unique_ptr<OpenFile> file = files->openNotLinked("Data.exe");
    QVERIFY(file);
    std::unique_ptr<ProgramImage> copy = image ? launcher->newImage("Data.exe") : nullptr;
    if (image) {
        QVERIFY(copy);
        QVERIFY(file->readAll([&copy](const char *data, qsizetype size) { QVERIFY(copy->append(data, size)); }));
        QVERIFY(copy->seal());
    }

    const QByteArray other = sayingProgram("swapped");
    if (afterwards == QLatin1String("replaced")) {
        folder.writeFile("other", other, true);
        QCOMPARE(::rename("other", "Data.exe"), 0);
    } else if (afterwards == QLatin1String("rewritten")) {
        folder.writeFile("Data.exe", other, true);
    } else if (afterwards == QLatin1String("removed")) {
        QVERIFY(QFile::remove("Data.exe"));
    }

    const CapturedStandardError captured;
    const qint64 pid = launcher->start(copy.get(), *file, "Data.exe", {"-y"});
    QCOMPARE(pid > 0, !said.isEmpty());
    QVERIFY(waitUntil([&] { return launcher->hasEnded(pid); }));
    QFile saidFile("said");
    QCOMPARE(saidFile.open(QIODevice::ReadOnly) ? saidFile.readAll() : QByteArray(), said);
    QCOMPARE(captured.text(), error);
}

// A started process is collected when it ends, with nobody asking; one that
// is stopped has ended, collected, when stop() returns.
void PlatformTest::stoppingAndCollecting()
{
    DataFolder folder;
    const auto files = FileSystem::system();
    const auto launcher = ProcessLauncher::system();
    const auto start = [&](const QByteArray &script) {
        folder.writeFile("Data.exe", script, true);
        return launcher->start(nullptr, *files->openForReading("Data.exe"), "Data.exe", {});
    };
    const auto collected = [](qint64 pid) { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); };

    const qint64 quick = start("#!/bin/sh\nexit 0\n");
    QVERIFY(quick > 0);
    QVERIFY(waitUntil([&] { return collected(quick); }));

    const qint64 stubborn = start("#!/bin/sh\ntrap '' TERM\nwhile :; do sleep 1; done\n");
    const qint64 willing = start("#!/bin/sh\nexec sleep 30\n");
    QVERIFY(stubborn > 0 && willing > 0);
    launcher->stop(willing, 10000);
    QVERIFY(collected(willing));
    launcher->stop(stubborn, 200); // then ended outright
    QVERIFY(collected(stubborn));
}

// The program ignores SIGPIPE for its display's sake; what it starts gets the
// default back, as from a shell.
void PlatformTest::startedProgramsGetTheDefaultBrokenPipe()
{
    DataFolder folder;
    folder.writeFile("Data.exe", "#!/bin/sh\nsed -n 's/^SigIgn:[[:space:]]*//p' /proc/self/status > said\n", true);
    const auto files = FileSystem::system();
    const auto launcher = ProcessLauncher::system();
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const qint64 pid = launcher->start(nullptr, *files->openForReading("Data.exe"), "Data.exe", {});
    std::signal(SIGPIPE, previous);
    QVERIFY(pid > 0);
    QVERIFY(waitUntil([&] { return launcher->hasEnded(pid); }));
    QFile said("said");
    QVERIFY(said.open(QIODevice::ReadOnly));
    bool ok = false;
    const qulonglong ignored = said.readAll().trimmed().toULongLong(&ok, 16);
    QVERIFY(ok);
    QCOMPARE(ignored & (1ULL << (SIGPIPE - 1)), 0ULL);
}

void PlatformTest::oneLockPerFolder()
{
    using Outcome = FolderLock::Outcome;
    DataFolder first;
    std::unique_ptr<FolderLock> lock = FolderLock::system();
    QCOMPARE(lock->acquire(), Outcome::Taken);
    QCOMPARE(lock->acquire(), Outcome::Taken);
    QCOMPARE(FolderLock::system()->acquire(), Outcome::Held); // a second copy in the same folder, even in this process
    {
        DataFolder other;
        QCOMPARE(FolderLock::system()->acquire(), Outcome::Taken);
    }
    lock.reset();
    QCOMPARE(FolderLock::system()->acquire(), Outcome::Taken);
}

void PlatformTest::whereTheLockLies_data()
{
    QTest::addColumn<QString>("runtime");  // what XDG_RUNTIME_DIR is: "private", "open" (0755), "unset"
    QTest::addColumn<QString>("planted");  // what lies at its zavirel beforehand: "", "link", "open folder"
    QTest::addColumn<QString>("expected"); // where the lock file is made: "runtime", "home", "" for none

    QTest::newRow("a runtime folder of the user's alone") << "private" << "" << "runtime";
    QTest::newRow("no runtime folder") << "unset" << "" << "home";
    QTest::newRow("a runtime folder others may enter") << "open" << "" << "home";
    QTest::newRow("a link in the lock folder's place") << "private" << "link" << "";
    QTest::newRow("a lock folder others may enter") << "private" << "open folder" << "";
}

// The lock lies where only the user may open it, or is not taken at all.
void PlatformTest::whereTheLockLies()
{
    QFETCH(QString, runtime);
    QFETCH(QString, planted);
    QFETCH(QString, expected);

    DataFolder folder;
    LockPlace place;
    const QString runtimeLocks = place.runtime() + QStringLiteral("/zavirel");
    const QString homeLocks = place.home() + QStringLiteral("/.cache/zavirel/locks");
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == QLatin1String("open"))
        QCOMPARE(::chmod(QFile::encodeName(place.runtime()).constData(), 0755), 0);
    const QString elsewhere = place.home() + QStringLiteral("/elsewhere");
    if (planted == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, runtimeLocks));
    } else if (planted == QLatin1String("open folder")) {
        QVERIFY(QDir().mkpath(runtimeLocks));
        QCOMPARE(::chmod(QFile::encodeName(runtimeLocks).constData(), 0755), 0);
    }

    std::unique_ptr<FolderLock> lock = FolderLock::system();
    const FolderLock::Outcome outcome = lock->acquire();
    if (expected.isEmpty()) {
        QCOMPARE(outcome, FolderLock::Outcome::Unavailable);
        QVERIFY(QDir(elsewhere).isEmpty());
        QVERIFY(!QFileInfo::exists(homeLocks));
        return;
    }
    QCOMPARE(outcome, FolderLock::Outcome::Taken);
    const QString locks = expected == QLatin1String("runtime") ? runtimeLocks : homeLocks;
    const QFileInfo made(LockPlace::lockFile(locks));
    QVERIFY2(made.isFile(), qPrintable(made.filePath()));
    QCOMPARE(int(QFileInfo(locks).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                   | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)),
             0);
    QCOMPARE(FolderLock::system()->acquire(), FolderLock::Outcome::Held);
}

void PlatformTest::aCrashWhileConnecting_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("serverThere");

    QTest::newRow("SIGSEGV, the server gone") << int(SIGSEGV) << false;
    QTest::newRow("SIGBUS, the server gone") << int(SIGBUS) << false;
    QTest::newRow("SIGSEGV, the server there") << int(SIGSEGV) << true;
    QTest::newRow("SIGBUS, the server there") << int(SIGBUS) << true;
}

// A crash while connecting ends as the display's loss does when the display's
// server is gone, and stays a crash while it is there.
void PlatformTest::aCrashWhileConnecting()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, serverThere);

    // A display number no server uses; "there" is a socket of ours at its
    // abstract address, which is all the handler looks at.
    const int number = 50000 + int(::getpid() % 10000);
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    QVERIFY(!QFileInfo::exists(QString::fromLatin1(path)));
    int server = -1;
    const auto closeServer = qScopeGuard([&] {
        if (server >= 0)
            ::close(server);
    });
    if (serverThere) {
        server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, path.constData(), std::size_t(path.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(path.size()));
        QCOMPARE(::bind(server, reinterpret_cast<const sockaddr *>(&address), length), 0);
        QCOMPARE(::listen(server, 4), 0);
    }

    int said[2];
    QCOMPARE(::pipe(said), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit noCore{0, 0}; // a crash meant to be one leaves no core file behind
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::dup2(said[1], STDERR_FILENO);
        ::setenv("DISPLAY", (":" + QByteArray::number(number)).constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1); // the program's display on X11
        DesktopDisplay::endCrashesWhileConnecting("zavirel: the X11 display went away\n");
        ::raise(signalNumber);
        ::_exit(99);
    }
    ::close(said[1]);
    QByteArray line;
    char buffer[256];
    ssize_t count;
    while ((count = ::read(said[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, count);
    ::close(said[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (serverThere) {
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber, QByteArray::number(status).constData());
        QCOMPARE(line, QByteArray());
    } else {
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 1, QByteArray::number(status).constData());
        QCOMPARE(line, QByteArray("zavirel: the X11 display went away\n"));
    }
}

void PlatformTest::aLockFileThatIsNoFile_data()
{
    QTest::addColumn<QString>("planted"); // what lies under the lock file's name beforehand

    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a folder") << "folder";
}

// Something else under the lock file's name is refused at once: a pipe no
// longer holds the start until a writer comes, which none ever does.
void PlatformTest::aLockFileThatIsNoFile()
{
    QFETCH(QString, planted);

    DataFolder folder;
    LockPlace place;
    const QString locks = place.runtime() + QStringLiteral("/zavirel");
    QVERIFY(QDir().mkpath(locks));
    QCOMPARE(::chmod(QFile::encodeName(locks).constData(), 0700), 0);
    const QByteArray name = QFile::encodeName(LockPlace::lockFile(locks));
    int socketFd = -1;
    const auto closeSocket = qScopeGuard([&] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (planted == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (planted == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    } else {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    }

    std::atomic<bool> done{false};
    FolderLock::Outcome outcome = FolderLock::Outcome::Taken;
    std::unique_ptr<FolderLock> lock = FolderLock::system();
    std::thread taking([&] {
        outcome = lock->acquire();
        done = true;
    });
    const auto join = qScopeGuard([&] {
        if (!done) {
            // A writer lets a waiting open go on.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            taking.join();
            if (writer >= 0)
                ::close(writer);
        } else {
            taking.join();
        }
    });
    QTRY_VERIFY(done);
    QCOMPARE(outcome, FolderLock::Outcome::Unavailable);
}

// Another user who may read the folder, as anyone may read a build folder,
// neither holds the program off by locking the folder itself nor gets at the
// lock file.
void PlatformTest::anotherUserCannotHoldTheLock()
{
    if (!isRoot()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("CI runs as root: this test must run there");
        QSKIP("acting as another user needs root");
    }
    DataFolder folder;
    QCOMPARE(::chmod(".", 0755), 0);
    LockPlace place;
    QCOMPARE(::chmod(QFile::encodeName(place.home()).constData(), 0755), 0); // the user's home is open to read
    // The lock file exists, as after an earlier run.
    QCOMPARE(FolderLock::system()->acquire(), FolderLock::Outcome::Taken);
    const QByteArray lockFile = QFile::encodeName(LockPlace::lockFile(place.runtime() + QStringLiteral("/zavirel")));
    QVERIFY(QFileInfo::exists(QFile::decodeName(lockFile)));

    int toParent[2];
    int toChild[2];
    QCOMPARE(::pipe(toParent), 0);
    QCOMPARE(::pipe(toChild), 0);
    constexpr uid_t kNobody = 65534;
    const pid_t other = ::fork();
    QVERIFY(other >= 0);
    if (other == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        // 'h': the folder is locked, and the lock file could not be opened.
        char said = 'x';
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
            const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
            const bool folderLocked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            const bool lockFileShut = ::open(lockFile.constData(), O_RDONLY) < 0
                                      && ::open(lockFile.constData(), O_RDONLY | O_CREAT, 0644) < 0;
            said = folderLocked ? (lockFileShut ? 'h' : 'o') : 'f';
        }
        [[maybe_unused]] const auto written = ::write(toParent[1], &said, 1);
        char done;
        [[maybe_unused]] const auto read = ::read(toChild[0], &done, 1); // holds its lock until told
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    const auto reap = qScopeGuard([&] {
        ::close(toChild[1]);
        ::close(toParent[0]);
        ::waitpid(other, nullptr, 0);
    });
    char said = 0;
    QCOMPARE(::read(toParent[0], &said, 1), ssize_t(1));
    QCOMPARE(said, 'h');
    std::unique_ptr<FolderLock> lock = FolderLock::system();
    QCOMPARE(lock->acquire(), FolderLock::Outcome::Taken);
}

// The unpacker the program starts must not hold the program's lock on: a
// copy started once the program has ended gets it while the unpacker runs.
void PlatformTest::startedProgramsLeaveTheLockBehind()
{
    DataFolder folder;
    folder.writeFile("Data.exe", "#!/bin/sh\nexec sleep 30\n", true);
    const auto launcher = ProcessLauncher::system();
    std::unique_ptr<FolderLock> lock = FolderLock::system();
    QCOMPARE(lock->acquire(), FolderLock::Outcome::Taken);
    const qint64 unpacker = launcher->start(nullptr, *FileSystem::system()->openForReading("Data.exe"), "Data.exe", {});
    QVERIFY(unpacker > 0);
    const auto stop = qScopeGuard([&] { launcher->stop(unpacker, 1000); });
    lock.reset();
    // The child lets us go on as its exec begins, and closes its copies of our
    // descriptors a moment later: the lock is free once it has.
    QTRY_COMPARE(FolderLock::system()->acquire(), FolderLock::Outcome::Taken);
}

void PlatformTest::wakingTheUiThread_data()
{
    QTest::addColumn<bool>("descriptorsLeft");

    QTest::newRow("descriptors to spare") << true;
    QTest::newRow("none left for an eventfd") << false;
}

// However the wake-up is made, a thread's wake reaches the UI thread.
void PlatformTest::wakingTheUiThread()
{
    QFETCH(bool, descriptorsLeft);

    std::unique_ptr<UiWakeUp> wakeUp;
    {
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &saved); });
        if (!descriptorsLeft) {
            const int lowestFree = ::dup(STDIN_FILENO);
            QVERIFY(lowestFree >= 0);
            ::close(lowestFree);
            rlimit none = saved;
            none.rlim_cur = rlim_t(lowestFree);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
            QCOMPARE(::dup(STDIN_FILENO), -1);
        }
        wakeUp = UiWakeUp::create();
    }
    int woken = 0;
    connect(wakeUp.get(), &UiWakeUp::woken, this, [&woken] { ++woken; });
    std::thread([&wakeUp] { wakeUp->wake(); }).join();
    QTRY_COMPARE(woken, 1);
}

void PlatformTest::sleepingTowardATimeOfTheClock_data()
{
    QTest::addColumn<double>("aheadMs");   // how far ahead of the clock's reading
    QTest::addColumn<bool>("onTheMark");   // exactly the reading of a whole millisecond

    QTest::newRow("past") << -5.0 << false;
    QTest::newRow("within the next millisecond") << 0.3 << false;
    QTest::newRow("a whole millisecond") << 3.0 << true;
    QTest::newRow("between milliseconds") << 7.5 << false;
    QTest::newRow("a frame interval of 40") << 34.56 << false;
}

// A thread that sleeps until the wake time the system clock gives for a time
// finds the clock at that time or past it, never a millisecond short.
void PlatformTest::sleepingTowardATimeOfTheClock()
{
    QFETCH(double, aheadMs);
    QFETCH(bool, onTheMark);

    const std::unique_ptr<Clock> clock = Clock::system();
    double value = clock->now() + aheadMs / 86400000.0;
    if (onTheMark)
        value = std::round(value * 86400000.0) / 86400000.0;
    std::this_thread::sleep_until(clock->wakeTimeFor(value));
    QVERIFY2(clock->now() >= value, qPrintable(QString::number((value - clock->now()) * 86400000.0)));
}

// The clock follows the time that passes, not the wall clock: with the wall
// clock set back an hour, then forward two hours (for the probe's process
// alone, by libfaketime), its readings neither stand still nor leap.
void PlatformTest::settingTheWallClockMovesNothing()
{
    const QString faketime = QStringLiteral(ZAVIREL_LIBFAKETIME);
    if (faketime.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("libfaketime is not installed");
        QSKIP("libfaketime is not installed");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString offset = dir.filePath(QStringLiteral("offset"));
    QVERIFY(writeFile(offset, "+0\n"));

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A sanitized build's runtime, where it is a library of its own, must come first.
    const QString runtime = qEnvironmentVariable("ZAVIREL_SANITIZER_RUNTIME");
    environment.insert(QStringLiteral("LD_PRELOAD"), runtime.isEmpty() ? faketime : runtime + u' ' + faketime);
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), offset);
    environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ZAVIREL_CLOCK_PROBE), {});
    QVERIFY(probe.waitForStarted());
    struct Reading
    {
        qint64 clockMs = -1;
        qint64 wallSeconds = 0;
    };
    const auto read = [&probe] {
        Reading reading;
        probe.write("\n");
        while (!probe.canReadLine() && probe.waitForReadyRead(10000)) {
        }
        const QList<QByteArray> fields = probe.readLine().trimmed().split(' ');
        if (fields.size() == 2) {
            reading.clockMs = fields[0].toLongLong();
            reading.wallSeconds = fields[1].toLongLong();
        }
        return reading;
    };

    const Reading first = read();
    QVERIFY(first.clockMs > 0);
    Reading last = first;
    for (const auto &[setting, offsetSeconds] : {std::pair{"-1h\n", -3600}, std::pair{"+2h\n", 7200}}) {
        QVERIFY(writeFile(offset, setting));
        QThread::msleep(20);
        const Reading now = read();
        // The wall clock did move for the probe...
        QVERIFY2(std::abs(now.wallSeconds - first.wallSeconds - offsetSeconds) < 600,
                 qPrintable(QString::number(now.wallSeconds - first.wallSeconds)));
        // ... and the clock went on as before.
        QVERIFY2(now.clockMs >= last.clockMs + 20, qPrintable(QString::number(now.clockMs - last.clockMs)));
        QVERIFY2(now.clockMs - first.clockMs < 600000, qPrintable(QString::number(now.clockMs - first.clockMs)));
        last = now;
    }
    probe.closeWriteChannel();
    QVERIFY(probe.waitForFinished());
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
