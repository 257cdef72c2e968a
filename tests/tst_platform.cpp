// The platform layer and the shared helpers: Windows-style names on a
// case-sensitive file system, the bitmap decoder, report and number texts.

#include "DataFolder.h"
#include "FatalReport.h"
#include "NumberText.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/ProcessLauncher.h"
#include "platform/UiWakeUp.h"
#include "TestServices.h"
#include "widgets/BmpDecoder.h"
#include "widgets/FrameDecoder.h"
#include "widgets/IcoDecoder.h"
#include "widgets/PictureBox.h"

#include <QImageReader>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// An 8-bit BMP with a four-colour palette around the given pixel data.
QByteArray bmp8(int width, int height, quint32 compression, const QByteArray &pixels, quint16 bits = 8)
{
    QByteArray palette;
    for (QRgb c : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})
        palette += char(qBlue(c)) + QByteArray(1, char(qGreen(c))) + char(qRed(c)) + '\0';
    const quint32 offset = 14 + 40 + quint32(palette.size());
    QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(bits)
                      + le32(compression) + le32(quint32(pixels.size())) + le32(2835) + le32(2835)
                      + le32(4) + le32(0);
    return "BM" + le32(offset + quint32(pixels.size())) + le32(0) + le32(offset) + info + palette + pixels;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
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
    void oneLockPerFolder();
    void wakingTheUiThread_data();
    void wakingTheUiThread();
    void sleepingTowardATimeOfTheClock_data();
    void sleepingTowardATimeOfTheClock();
    void absurdPictureSizes_data();
    void absurdPictureSizes();
    void bitmaps_data();
    void bitmaps();
    void decoderMatchesQtOnThePictures();
    void iconDecoderMatchesQtOnTheIcons();
    void icons_data();
    void icons();
    void frameSequences_data();
    void frameSequences();
    void reportText_data();
    void reportText();
    void realNumbers_data();
    void realNumbers();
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

void PlatformTest::oneLockPerFolder()
{
    DataFolder first;
    std::unique_ptr<FolderLock> lock = FolderLock::system();
    QVERIFY(lock->acquire());
    QVERIFY(!FolderLock::system()->acquire()); // a second copy in the same folder, even in this process
    {
        DataFolder other;
        QVERIFY(FolderLock::system()->acquire());
    }
    lock.reset();
    QVERIFY(FolderLock::system()->acquire());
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
    QTest::newRow("six hours (the wall clock set back)") << 6 * 3600e3 << false;
}

// A thread that sleeps until the wake time the system clock gives for a time
// finds the clock at that time or past it, never a millisecond short; for a
// time far ahead it is told to look again soon, for the wall clock may be set
// forward meanwhile.
void PlatformTest::sleepingTowardATimeOfTheClock()
{
    QFETCH(double, aheadMs);
    QFETCH(bool, onTheMark);

    const std::unique_ptr<Clock> clock = Clock::system();
    double value = clock->now() + aheadMs / 86400000.0;
    if (onTheMark)
        value = std::round(value * 86400000.0) / 86400000.0;
    if (value >= 1.0)
        QSKIP("too close to midnight");

    const auto before = std::chrono::steady_clock::now();
    const Clock::WakeTime wake = clock->wakeTimeFor(value);
    if (aheadMs > 1000) {
        QVERIFY(wake < before + std::chrono::seconds(1));
        return;
    }
    std::this_thread::sleep_until(wake);
    QVERIFY2(clock->now() >= value, qPrintable(QString::number((value - clock->now()) * 86400000.0)));
}

void PlatformTest::absurdPictureSizes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");

    const QByteArray endOfBitmap = bytes({0, 1});
    QTest::newRow("a small picture") << bmp8(3, 2, 1, endOfBitmap) << true;
    QTest::newRow("8 bits, 16384 x 16384 claimed") << bmp8(16384, 16384, 1, endOfBitmap) << false;
    QTest::newRow("8 bits, too wide") << bmp8(2001, 1, 1, endOfBitmap) << false;
    QTest::newRow("8 bits, too tall") << bmp8(1, 1501, 1, endOfBitmap) << false;
    QTest::newRow("24 bits, 16384 x 16384 claimed") << bmp8(16384, 16384, 0, QByteArray(1000, '\0'), 24) << false;
}

void PlatformTest::absurdPictureSizes()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);

    DataFolder folder;
    QVERIFY(writeFile("picture.bmp", file));
    PictureBox box;
    QCOMPARE(box.load(*FileSystem::system(), "picture.bmp"), loads);
    QCOMPARE(box.image().isNull(), !loads);
}

void PlatformTest::bitmaps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("pixels"); // palette indices, top row first

    using R = BmpDecoder::Result;
    const int rle = 1;
    // 3 x 2; file rows run bottom-up.
    QTest::newRow("plain rows with padding")
        << bmp8(3, 2, 0, bytes({1, 2, 3, 0, 0, 1, 2, 0})) << int(R::Decoded) << QList<int>{0, 1, 2, 1, 2, 3};
    QTest::newRow("runs")
        << bmp8(3, 2, rle, bytes({3, 1, 0, 0, 2, 2, 1, 3, 0, 1})) << int(R::Decoded)
        << QList<int>{2, 2, 3, 1, 1, 1};
    QTest::newRow("literal of odd length is padded")
        << bmp8(3, 2, rle, bytes({0, 3, 1, 2, 3, 0, 0, 0, 0, 3, 3, 2, 1, 0, 0, 1})) << int(R::Decoded)
        << QList<int>{3, 2, 1, 1, 2, 3};
    QTest::newRow("delta skips pixels, which stay colour 0")
        << bmp8(3, 2, rle, bytes({1, 1, 0, 2, 1, 1, 1, 2, 0, 1})) << int(R::Decoded)
        << QList<int>{0, 0, 2, 1, 0, 0};
    QTest::newRow("run past the row end is clipped")
        << bmp8(3, 2, rle, bytes({9, 1, 0, 0, 3, 2, 0, 1})) << int(R::Decoded) << QList<int>{2, 2, 2, 1, 1, 1};
    QTest::newRow("data ends before the picture is complete")
        << bmp8(3, 2, rle, bytes({3, 1, 0, 0})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("literal runs past the data")
        << bmp8(3, 2, rle, bytes({0, 5, 1, 2})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("plain rows cut short")
        << bmp8(3, 2, 0, bytes({1, 2, 3, 0, 0})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("not a bitmap") << QByteArray("GIF89a and some more bytes to pass the length check......")
        << int(R::Damaged) << QList<int>{};
    QTest::newRow("24 bits left to Qt") << bmp8(1, 1, 0, bytes({1, 2, 3, 0}), 24) << int(R::Unsupported)
        << QList<int>{};
    QTest::newRow("larger than any picture of ours, in a tiny file")
        << bmp8(16384, 16384, rle, bytes({0, 1})) << int(R::Damaged) << QList<int>{};
}

void PlatformTest::bitmaps()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(QList<int>, pixels);

    QImage image;
    const auto data = reinterpret_cast<const unsigned char *>(file.constData());
    QCOMPARE(int(BmpDecoder::decode8Bit(data, std::size_t(file.size()), image, QSize(64, 64))), result);
    if (result != int(BmpDecoder::Result::Decoded))
        return;
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    QList<QRgb> decoded;
    QList<QRgb> expected;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            decoded.append(image.pixel(x, y));
    for (int index : pixels)
        expected.append(palette[index]);
    QCOMPARE(decoded, expected);
}

void PlatformTest::decoderMatchesQtOnThePictures()
{
    const QDir pictures(picturesDirectory());
    const QStringList bitmaps = pictures.entryList({"*.bmp"}, QDir::Files);
    QVERIFY(bitmaps.size() >= 43);
    QImage ours; // reused, as the picture box reuses it
    for (const QString &name : bitmaps) {
        QFile file(pictures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(BmpDecoder::decode8Bit(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                        std::size_t(bytes.size()), ours, PictureBox::kLargestPicture),
                 BmpDecoder::Result::Decoded);
        const QImage qt = QImage::fromData(bytes, "BMP");
        QVERIFY2(ours.convertToFormat(QImage::Format_RGB32) == qt.convertToFormat(QImage::Format_RGB32),
                 qPrintable(name));
    }
}

void PlatformTest::iconDecoderMatchesQtOnTheIcons()
{
    const QDir pictures(picturesDirectory());
    const QStringList icons = pictures.entryList({"*.ico"}, QDir::Files);
    QVERIFY(icons.size() >= 6);
    for (const QString &name : icons) {
        QFile file(pictures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto data = reinterpret_cast<const unsigned char *>(bytes.constData());
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader qt(&buffer, "ICO");
        const std::vector<QSize> sizes = IcoDecoder::pictureSizes(data, std::size_t(bytes.size()));
        QCOMPARE(int(sizes.size()), qt.imageCount());
        for (int index = 0; index < qt.imageCount(); ++index) {
            QImage ours;
            QCOMPARE(IcoDecoder::decode32Bit(data, std::size_t(bytes.size()), ours, PictureBox::kLargestPicture, index),
                     BmpDecoder::Result::Decoded);
            QVERIFY(qt.jumpToImage(index));
            const QImage theirs = qt.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(ours.size(), sizes[std::size_t(index)]);
            QVERIFY2(ours == theirs, qPrintable(QStringLiteral("%1, picture %2").arg(name).arg(index)));
        }
    }
}

namespace {

// A 2 x 2 icon: a 32-bit bitmap with its alpha bytes, or (bits 8) a
// four-colour one whose mask hides the top left pixel.
QByteArray ico(quint16 bits, int alpha, int width = 2, quint32 offset = 22)
{
    QByteArray colours;
    for (int i = 0; i < width * 2; ++i)
        colours += bits == 32 ? QByteArray("\x10\x20\x30") + char(alpha) : QByteArray(1, char(i % 4));
    if (bits == 8)
        colours = QByteArray(16, '\0') + colours.leftJustified(width * 2 <= 4 ? 8 : width * 2, '\0');
    const QByteArray mask = le32(0) + le32(0x00000080); // rows bottom-up: the top row's first pixel
    const QByteArray dib = le32(40) + le32(quint32(width)) + le32(4) + le16(1) + le16(bits) + le32(0)
                           + le32(0) + le32(0) + le32(0) + le32(bits == 8 ? 4 : 0) + le32(0) + colours + mask;
    return le16(0) + le16(1) + le16(1) + char(width) + char(2) + char(0) + char(0) + le16(1) + le16(bits)
           + le32(quint32(dib.size())) + le32(offset) + dib;
}

} // namespace

void PlatformTest::icons_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("loads"); // in a picture box, Qt's reader taking the unsupported

    using R = BmpDecoder::Result;
    QTest::newRow("32 bits with alpha") << ico(32, 128) << int(R::Decoded) << true;
    QTest::newRow("32 bits, transparent") << ico(32, 0) << int(R::Decoded) << true;
    QTest::newRow("8 bits left to Qt") << ico(8, 0) << int(R::Unsupported) << true;
    QTest::newRow("picture past the file") << ico(32, 255, 2, 4000) << int(R::Damaged) << false;
    QTest::newRow("cut short") << ico(32, 255).left(60) << int(R::Damaged) << false;
    QTest::newRow("no pictures") << le16(0) + le16(1) + le16(0) + QByteArray(40, '\0') << int(R::Damaged) << false;
    QTest::newRow("wider than any picture of ours") << ico(32, 255, 2100) << int(R::Damaged) << false;
}

void PlatformTest::icons()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(bool, loads);

    QImage image;
    QCOMPARE(int(IcoDecoder::decode32Bit(reinterpret_cast<const unsigned char *>(file.constData()),
                                         std::size_t(file.size()), image, PictureBox::kLargestPicture)),
             result);
    if (result == int(BmpDecoder::Result::Decoded)) {
        const QImage qt = QImage::fromData(file, "ICO").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image, qt);
    }
    DataFolder folder;
    QVERIFY(writeFile("icon.ico", file));
    PictureBox box;
    QCOMPARE(box.load(*FileSystem::system(), "icon.ico"), loads);
}

namespace {

// A picture for the sequences below: a file of the build's pictures, such a
// file cut short, or one of three small 3 x 2 pictures.
QByteArray sequencePicture(const QString &name)
{
    if (name == QLatin1String("small runs"))
        return bmp8(3, 2, 1, bytes({3, 1, 0, 0, 2, 2, 1, 3, 0, 1}));
    if (name == QLatin1String("small delta"))
        return bmp8(3, 2, 1, bytes({1, 1, 0, 2, 1, 1, 1, 2, 0, 1}));
    if (name == QLatin1String("small plain"))
        return bmp8(3, 2, 0, bytes({1, 2, 3, 0, 0, 1, 2, 0}));
    // Three 8 x 3 pictures whose rows begin with runs of one colour and of
    // another length, or with a literal, run past the row, end uncovered or
    // with colour 0 written out, or stop at an early end of the picture.
    if (name == QLatin1String("rows a"))
        return bmp8(8, 3, 1, bytes({3, 1, 5, 2, 0, 0, 2, 1, 0, 3, 2, 3, 2, 0, 3, 1, 0, 0, 4, 3, 0, 0, 0, 1}));
    if (name == QLatin1String("rows b"))
        return bmp8(8, 3, 1, bytes({4, 1, 4, 2, 0, 0, 0, 3, 1, 1, 2, 0, 2, 3, 3, 1, 0, 0, 4, 3, 9, 0, 0, 0, 0, 1}));
    if (name == QLatin1String("rows c"))
        return bmp8(8, 3, 1, bytes({3, 1, 0, 0, 2, 1, 0, 3, 2, 3, 2, 0, 3, 1, 0, 0, 0, 1}));
    QFile file(QDir(picturesDirectory()).filePath(name.section(':', 0, 0)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    return name.endsWith(QLatin1String(":cut")) ? bytes.left(bytes.size() / 2) : bytes;
}

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect difference(const QImage &a, const QImage &b)
{
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        int left = 0;
        int right = a.width();
        while (left < right && p[left] == q[left])
            ++left;
        while (right > left && p[right - 1] == q[right - 1])
            --right;
        if (left < right)
            found |= QRect(left, y, right - left, 1);
    }
    return found;
}

} // namespace

void PlatformTest::frameSequences_data()
{
    QTest::addColumn<QStringList>("pictures");

    QStringList forward;
    for (int n = 0; n <= 40; ++n)
        forward.append(QStringLiteral("Kadr%1.bmp").arg(n));
    QTest::newRow("a swing from one side to the other") << forward;
    QStringList forwardLarger;
    for (int n = 0; n <= 40; ++n)
        forwardLarger.append(QStringLiteral("Kadr%1@2x.bmp").arg(n));
    QTest::newRow("a swing at twice the resolution") << forwardLarger;
    QTest::newRow("from one resolution to the other and back")
        << QStringList{"Kadr5.bmp", "Kadr5@2x.bmp", "Kadr6@2x.bmp", "Kadr6.bmp", "bg@2x.bmp", "Kadr7@2x.bmp"};
    QTest::newRow("a damaged frame at twice the resolution keeps the picture")
        << QStringList{"Kadr3@2x.bmp", "Kadr4@2x.bmp:cut", "Kadr4@2x.bmp", "Kadr20@2x.bmp"};
    QTest::newRow("back and forth, jumps, the same frame twice")
        << QStringList{"Kadr20.bmp", "Kadr21.bmp", "Kadr20.bmp", "Kadr0.bmp", "Kadr40.bmp", "Kadr40.bmp", "Kadr19.bmp"};
    QTest::newRow("the help picture between frames") << QStringList{"Kadr5.bmp", "bg.bmp", "Kadr6.bmp", "bg.bmp"};
    QTest::newRow("another size and palette between frames") << QStringList{"Kadr0.bmp", "1.bmp", "Kadr1.bmp"};
    QTest::newRow("a damaged frame keeps the picture")
        << QStringList{"Kadr3.bmp", "Kadr4.bmp:cut", "Kadr4.bmp", "bg.bmp:cut", "Kadr5.bmp"};
    QTest::newRow("rows compared by their first and last elements")
        << QStringList{"rows a", "rows b", "rows c", "rows a", "rows b", "rows b", "rows c", "rows a", "rows c"};
    QTest::newRow("jumps and plain rows, decoded whole")
        << QStringList{"small runs", "small delta", "small runs", "small plain", "small runs"};
}

// Whatever the order, the picture decoded in place is the picture decoded
// whole, and every pixel that changed lies in the rectangle reported.
void PlatformTest::frameSequences()
{
    QFETCH(QStringList, pictures);

    FrameDecoder decoder(PictureBox::kLargestPicture);
    QImage before;
    for (const QString &name : pictures) {
        const QByteArray bytes = sequencePicture(name);
        QImage whole;
        const auto expected = BmpDecoder::decode8Bit(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                     std::size_t(bytes.size()), whole, PictureBox::kLargestPicture);
        std::vector<unsigned char> file(bytes.begin(), bytes.end());
        QRect changed(-1, -1, 1, 1);
        QCOMPARE(decoder.decode(file, changed), expected);
        if (expected != BmpDecoder::Result::Decoded) {
            QVERIFY2(decoder.image() == before, qPrintable(name));
            continue;
        }
        QVERIFY2(decoder.image() == whole, qPrintable(name));
        if (before.size() == whole.size())
            QVERIFY2(changed.contains(difference(before, whole)) || difference(before, whole).isNull(),
                     qPrintable(name));
        else
            QCOMPARE(changed, whole.rect());
        before = decoder.image().copy();
    }
}

void PlatformTest::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("utf8");

    const QByteArray header = "\"It is a good day to die.\" (\xd1\x81)\n\r";
    QTest::newRow("with closing note") << Messages::framesMissing
        << header + "Graphic files of movement of a pendulum are not found. The program will be closed.";
    QTest::newRow("a running copy has none") << Messages::alreadyRunning
        << header + "The program is already running.";
}

void PlatformTest::reportText()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, utf8);

    const QString text = FatalReportText(message);
    QCOMPARE(text.toUtf8(), utf8);
    QCOMPARE(text.indexOf(QChar(10)), 30); // the header is 30 characters
}

void PlatformTest::realNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("fifteen digits") << point << 1000.0 / 30 << "33.3333333333333";
    QTest::newRow("whole value") << point << 25.0 << "25";
    QTest::newRow("no trailing zeros") << point << 1.5 << "1.5";
    QTest::newRow("negative") << point << -0.25 << "-0.25";
    QTest::newRow("zero") << point << 0.0 << "0";
    QTest::newRow("comma: fifteen digits") << comma << 1000.0 / 30 << "33,3333333333333";
    QTest::newRow("comma: whole value") << comma << 25.0 << "25";
    QTest::newRow("comma: negative") << comma << -0.25 << "-0,25";
    QTest::newRow("comma: no grouping") << comma << 12345.5 << "12345,5";
}

void PlatformTest::realNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    const QLocale saved;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    QCOMPARE(NumberText::real(value), text);
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
