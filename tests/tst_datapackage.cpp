// Start-up with the data archive: the folder as the user left it, and what
// the program makes of it. The real archive of this build unpacks for real.

#include "AnimationState.h"
#include "DataCleanUp.h"
#include "DataFiles.h"
#include "DataFolder.h"
#include "FatalReport.h"
#include "FormControls.h"
#include "Main.h"
#include "SystemDoubles.h"
#include "TestServices.h"
#include "FileSystem.h"
#include "ProcessLauncher.h"
#include "TerminationSignals.h"

#include <QtTest>

#include <limits>

namespace {

constexpr qint64 kRealFreeSpace = std::numeric_limits<qint64>::min();

QByteArray readAll(const QString &path)
{
    if (!SystemDoubles::isRegularFile(path))
        return {}; // a pipe would wait for good
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList everyPicture()
{
    QStringList names = QDir(picturesDirectory()).entryList(QDir::Files);
    for (QString &name : names)
        name.prepend(QStringLiteral("data/"));
    return names;
}

} // namespace

class DataPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUp_data();
    void startUp();
    void everyEndingCleansUp_data();
    void everyEndingCleansUp();
    void endingDuringAStartUpReport_data();
    void endingDuringAStartUpReport();
    void cleanUpOnItsOwn_data();
    void cleanUpOnItsOwn();

private:
    QByteArray prepareFolder(DataFolder &folder, const QStringList &setup);

    QString m_unmade; // why a file the row asks for is not there: the system has no such thing
};

void DataPackageTest::init()
{
    m_unmade.clear();
}

// Builds the folder a row asks for; returns the bytes of the archive the
// program should accept (empty: the build's own archive). A kind of file the
// system cannot make is left out, and m_unmade says why.
QByteArray DataPackageTest::prepareFolder(DataFolder &folder, const QStringList &setup)
{
    QByteArray accepted;
    const QByteArray shipped = readAll(shippedArchivePath());
    for (const QString &step : setup) {
        const QString name = step.section(':', 0, 0) == QLatin1String("exe") ? QStringLiteral("Data.exe")
                                                                             : QStringLiteral("Data.qlx");
        const QString what = step.section(':', 1);
        if (step == QLatin1String("pictures")) {
            QDir(folder.path()).mkpath("data");
            for (const QString &picture : everyPicture())
                QFile::copy(QDir(picturesDirectory()).filePath(picture.mid(5)), folder.filePath(picture));
        } else if (step == QLatin1String("marker")) {
            QDir(folder.path()).mkpath("data");
            folder.writeFile("data/z.ico", QByteArray());
        } else if (what.isEmpty()) {
            folder.installArchive(name);
        } else if (what == QLatin1String("not-runnable")) {
            folder.installArchive(name);
            SystemDoubles::removeExecuteBit(folder.filePath(name), m_unmade);
        } else if (what == QLatin1String("pipe")) {
            SystemDoubles::makePipe(folder.filePath(name), m_unmade);
        } else if (what == QLatin1String("link")) {
            folder.installArchive(QStringLiteral("elsewhere"));
            SystemDoubles::makeLink(QStringLiteral("elsewhere"), folder.filePath(name), m_unmade);
        } else if (step.startsWith(QLatin1String("data-pipe:"))) {
            QDir(folder.path()).mkpath("data");
            SystemDoubles::makePipe(folder.filePath("data/" + what), m_unmade);
        } else if (what == QLatin1String("other")) {
            folder.writeFile(name, "not the archive");
        } else if (what == QLatin1String("longer")) {
            folder.writeFile(name, shipped + QByteArray(512, '\0'), true);
        } else if (what == QLatin1String("shorter")) {
            folder.writeFile(name, shipped.left(shipped.size() - 512), true);
        } else if (what == QLatin1String("flipped")) {
            QByteArray changed = shipped;
            changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x01);
            folder.writeFile(name, changed, true);
        } else if (what == QLatin1String("unpacks-nothing") || what == QLatin1String("hangs")
                   || what == QLatin1String("cannot-start")) {
            accepted = SystemDoubles::craftedArchive(what);
            folder.writeFile(name, accepted, true);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    return accepted;
}

void DataPackageTest::startUp_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("message");      // empty: the window comes up
    QTest::addColumn<QStringList>("archives"); // what lies beside "data" afterwards
    QTest::addColumn<bool>("unpacked");        // "data" holds every picture afterwards
    QTest::addColumn<QByteArray>("said");      // a line standard error has; empty: not checked

    const QString notOriginalQlx = QStringLiteral("The file Data.qlx is not original.");
    const QString shortfall = QStringLiteral("It is not enough space for unpacking of data(It is necessary %1 more byte).");
    const QStringList exe{"Data.exe"};
    const QStringList qlx{"Data.qlx"};
    const QStringList both{"Data.exe", "Data.qlx"};
    const QByteArray cannotStart = "zavirel: cannot start Data.exe: " + SystemDoubles::cannotStartReason() + '\n';

    QTest::newRow("only Data.qlx: unpacked and renamed") << QStringList{"qlx"} << kRealFreeSpace << 20000
        << QString() << exe << true << QByteArray();
    QTest::newRow("both names: Data.exe runs, Data.qlx untouched") << QStringList{"qlx:other", "exe"}
        << kRealFreeSpace << 20000 << QString() << both << true << QByteArray();
    QTest::newRow("neither name") << QStringList{} << kRealFreeSpace << 20000
        << Messages::systemFilesMissing << QStringList{} << false << QByteArray();
    QTest::newRow("one record longer") << QStringList{"qlx:longer"} << kRealFreeSpace << 20000
        << notOriginalQlx << qlx << false << QByteArray();
    QTest::newRow("one record shorter") << QStringList{"qlx:shorter"} << kRealFreeSpace << 20000
        << notOriginalQlx << qlx << false << QByteArray();
    QTest::newRow("same length, one byte changed") << QStringList{"qlx:flipped"} << kRealFreeSpace << 20000
        << notOriginalQlx << qlx << false << QByteArray();
    QTest::newRow("the name found is the one reported") << QStringList{"qlx", "exe:longer"} << kRealFreeSpace
        << 20000 << QStringLiteral("The file Data.exe is not original.") << both << false << QByteArray();
    QTest::newRow("marker with the pictures: no rename, no run") << QStringList{"qlx", "pictures", "marker"}
        << qint64(0) << 20000 << QString() << qlx << true << QByteArray();
    QTest::newRow("marker without the pictures") << QStringList{"qlx", "marker"} << kRealFreeSpace << 20000
        << Messages::picturesMissing << qlx << false << QByteArray();
    const qint64 budget = DataFiles::budget;
    QTest::newRow("free space exactly enough") << QStringList{"qlx"} << budget << 20000
        << QString() << exe << true << QByteArray();
    QTest::newRow("free space one byte short") << QStringList{"qlx"} << budget - 1 << 20000
        << shortfall.arg(1) << qlx << false << QByteArray();
    QTest::newRow("free space unknown") << QStringList{"qlx"} << qint64(-1) << 20000
        << shortfall.arg(budget + 1) << qlx << false << QByteArray();
    QTest::newRow("archive ends without unpacking") << QStringList{"qlx:unpacks-nothing"} << kRealFreeSpace
        << 20000 << Messages::picturesMissing << exe << false << QByteArray();
    QTest::newRow("archive without its execute bit still runs") << QStringList{"qlx:not-runnable"}
        << kRealFreeSpace << 20000 << QString() << exe << true << QByteArray();
    // A refused start unpacked nothing: the archive is left as the start found it, for the next start.
    QTest::newRow("archive that cannot start: no waiting, its name given back") << QStringList{"qlx:cannot-start"}
        << kRealFreeSpace << 60000 << Messages::picturesMissing << qlx << false
        << cannotStart;
    QTest::newRow("Data.exe that cannot start keeps its name") << QStringList{"exe:cannot-start"}
        << kRealFreeSpace << 60000 << Messages::picturesMissing << exe << false
        << cannotStart;
    QTest::newRow("archive never finishes: the wait is bounded") << QStringList{"qlx:hangs"} << kRealFreeSpace
        << 300 << Messages::picturesMissing << exe << false << QByteArray();
    // Nothing that is no regular file is opened as one: a pipe would never answer.
    QTest::newRow("Data.qlx is a pipe") << QStringList{"qlx:pipe"} << kRealFreeSpace << 20000
        << Messages::systemFilesMissing << QStringList{} << false << QByteArray();
    QTest::newRow("Data.exe is a pipe: the rename is refused, and said") << QStringList{"qlx", "exe:pipe"}
        << kRealFreeSpace << 20000 << QString() << qlx << true
        << QByteArray("zavirel: cannot rename Data.qlx to Data.exe: File exists\n");
    QTest::newRow("a pipe for the help picture") << QStringList{"qlx", "data-pipe:bg.bmp", "pictures", "marker"}
        << kRealFreeSpace << 20000 << Messages::picturesMissing << qlx << true << QByteArray();
    QTest::newRow("a pipe where the completion mark is unpacked") << QStringList{"qlx", "data-pipe:ugol.ico"}
        << kRealFreeSpace << 20000 << QString() << exe << true << QByteArray();
    // What is checked is what runs: never a file behind a link.
    QTest::newRow("Data.qlx a link to the archive") << QStringList{"qlx:link"} << kRealFreeSpace << 20000
        << notOriginalQlx << QStringList{"Data.qlx", "elsewhere"} << false << QByteArray();
}

void DataPackageTest::startUp()
{
    QFETCH(QStringList, setup);
    QFETCH(qint64, freeSpace);
    QFETCH(int, timeoutMs);
    QFETCH(QString, message);
    QFETCH(QStringList, archives);
    QFETCH(bool, unpacked);
    QFETCH(QByteArray, said);

    DataFolder folder;
    const QByteArray accepted = prepareFolder(folder, setup);
    if (!m_unmade.isEmpty())
        QSKIP(qPrintable(m_unmade));
    const QByteArray qlxBefore = readAll(folder.filePath("Data.qlx"));
    const auto archiveMode = [&folder] {
        for (const char *name : {"Data.exe", "Data.qlx"}) {
            if (const int mode = SystemDoubles::fileMode(folder.filePath(name)); mode >= 0)
                return mode;
        }
        return -1;
    };
    const int modeBefore = archiveMode();

    TestServices services;
    std::optional<ArchiveFacts> fake;
    if (!accepted.isEmpty())
        fake.emplace(accepted);
    services.unpackTimeoutMs = timeoutMs;
    if (freeSpace != kRealFreeSpace)
        services.files.setFreeSpace(freeSpace);
    Services real = services.services();
    real.archive = fake ? fake->facts() : kShippedArchive;

    std::optional<CapturedStandardError> captured(std::in_place);
    TfrmMain window(real);
    const QByteArray standardError = captured->text();
    captured.reset();
    if (!said.isEmpty())
        QVERIFY2(standardError.contains(said), standardError.constData());

    const FormControls ui(window);

    if (message.isEmpty()) {
        QCOMPARE(services.session.errors, QStringList());
        QVERIFY(window.animationState().MoveThread);
        QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
        QVERIFY(!ui.imgTormKoeff->image().isNull());
    } else {
        QCOMPARE(services.session.errors, QStringList{FatalReportText(message)});
        // The reason said goes where the user looks as well: the box's details.
        const QString reason = QString::fromUtf8(said).trimmed().mid(int(qstrlen("zavirel: ")));
        if (!said.isEmpty())
            QVERIFY2(services.session.details.value(0).split('\n').contains(reason),
                     qPrintable(services.session.details.value(0)));
        QCOMPARE(services.session.endings, QList<int>{0}); // at once, nothing cleaned up
        QVERIFY(!window.animationState().MoveThread);
    }

    QStringList besideData = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(besideData, archives);
    if (archives.contains("Data.qlx") && !qlxBefore.isEmpty() && archives.contains("Data.exe"))
        QCOMPARE(readAll(folder.filePath("Data.qlx")), qlxBefore); // the resting copy is left alone
    const QStringList contents = folder.contents();
    for (const QString &picture : everyPicture()) {
        if (!setup.contains("data-pipe:" + picture.mid(5)))
            QVERIFY2(contents.contains(picture) == unpacked, qPrintable(picture));
    }
    // Running the archive does not need its mode changed, so it keeps it.
    QCOMPARE(archiveMode(), modeBefore);
    QTRY_VERIFY(SystemDoubles::noChildLeft());
}

void DataPackageTest::everyEndingCleansUp_data()
{
    QTest::addColumn<int>("ending"); // 0: the Exit button, else one of the system's
    QTest::addColumn<bool>("handledOnReturn");
    QTest::addColumn<bool>("swinging");
    QTest::addColumn<bool>("duringStartUp"); // the end is asked for while the program waits for the unpacking

    QTest::newRow("Exit button") << 0 << false << false << false;
    QTest::newRow("Exit button while swinging") << 0 << false << true << false;
    for (const SystemDoubles::Ending &ending : SystemDoubles::endings()) {
        const QByteArray name = ending.name;
        QTest::newRow(name + " while swinging") << ending.id << ending.handledOnReturn << true << false;
        QTest::newRow(name + " while stopped") << ending.id << ending.handledOnReturn << false << false;
        QTest::newRow(name + " while unpacking") << ending.id << ending.handledOnReturn << false << true;
    }
}

// Whatever ends the program once it is up, only the archive under its
// resting name is left, and nothing is reported.
void DataPackageTest::everyEndingCleansUp()
{
    QFETCH(int, ending);
    QFETCH(bool, handledOnReturn);
    QFETCH(bool, swinging);
    QFETCH(bool, duringStartUp);

    DataFolder folder;
    folder.installArchive();
    TestServices services;
    services.clock.set(0.5);
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::watch();
    Services real = services.services();
    real.archive = kShippedArchive;
    real.termination = termination.get();
    const std::unique_ptr<ProcessLauncher> held = SystemDoubles::heldUnpacking(*services.launcher, ending);
    if (duringStartUp)
        real.launcher = held.get();

    TfrmMain window(real);
    const FormControls ui(window);
    QCOMPARE(services.session.errors, QStringList());
    if (!duringStartUp) {
        QVERIFY(folder.contents().contains("data/Kadr20.bmp"));
        QVERIFY(folder.contents().contains("data/Kadr20@2x.bmp"));
        window.show();
        if (swinging) {
            window.btnPlayStopClick();
            services.clock.set(0.6); // frames are due
            QTRY_VERIFY(ui.imgBackGround->fileName().startsWith(QStringLiteral("data\\Kadr")));
        }
        if (ending == 0) {
            ui.btnExit->click();
        } else {
            SystemDoubles::raise(ending);
            if (handledOnReturn)
                QCOMPARE(folder.contents(), QStringList{"Data.qlx"});
        }
    }

    QTRY_COMPARE(services.session.endings, QList<int>{0});
    QCOMPARE(window.animationState().Playing, std::uint8_t(0));
    QCOMPARE(services.session.errors, QStringList());
    QCOMPARE(folder.contents(), QStringList{"Data.qlx"});
    QTRY_VERIFY(SystemDoubles::noChildLeft()); // the unpacker is stopped or has ended, and is collected
}

void DataPackageTest::endingDuringAStartUpReport_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");

    for (const SystemDoubles::Ending &ending : SystemDoubles::endings()) {
        const QByteArray name = ending.name;
        QTest::newRow(name + " before the unpacking")
            << ending.id << QStringList{} << Messages::systemFilesMissing << QStringList{};
        QTest::newRow(name + " after the unpacking began") << ending.id << QStringList{"qlx:unpacks-nothing"}
                                                           << Messages::picturesMissing
                                                           << QStringList{"Data.exe", "data"};
    }
}

// A start-up that reports its failure ends without clean-up, as its box would
// once dismissed; an end asked for while the box is up ends it at once.
void DataPackageTest::endingDuringAStartUpReport()
{
    QFETCH(int, ending);
    QFETCH(QStringList, setup);
    QFETCH(QString, message);
    QFETCH(QStringList, left);

    DataFolder folder;
    const QByteArray accepted = prepareFolder(folder, setup);
    TestServices services;
    std::optional<ArchiveFacts> fake;
    if (!accepted.isEmpty())
        fake.emplace(accepted);
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::watch();
    Services real = services.services();
    real.archive = fake ? fake->facts() : kShippedArchive;
    real.termination = termination.get();
    bool endedWhileShown = false;
    services.session.whileShown = [&services, &endedWhileShown, ending] {
        SystemDoubles::raise(ending);
        endedWhileShown = waitUntil([&services] { return !services.session.endings.isEmpty(); });
    };

    TfrmMain window(real);
    QVERIFY(endedWhileShown);
    QCOMPARE(services.session.errors, QStringList{FatalReportText(message)});
    QCOMPARE(window.animationState().Playing, std::uint8_t(0));
    QCOMPARE(folder.contents(), left);
    QTRY_VERIFY(SystemDoubles::noChildLeft());
}

void DataPackageTest::cleanUpOnItsOwn_data()
{
    QTest::addColumn<QStringList>("besides"); // beside the unpacked pictures and Data.exe
    QTest::addColumn<QStringList>("left");

    QTest::newRow("a whole unpacking") << QStringList{} << QStringList{"Data.qlx"};
    QTest::newRow("the marker keeps data") << QStringList{"data/z.ico"} << QStringList{"Data.qlx", "data", "data/z.ico"};
    QTest::newRow("a file not ours keeps data")
        << QStringList{"data/notes.txt"} << QStringList{"Data.qlx", "data", "data/notes.txt"};
    QTest::newRow("both names: Data.exe keeps its name") << QStringList{"Data.qlx"} << QStringList{"Data.exe", "Data.qlx"};
}

// Exit's clean-up needs no archive and no window: only the folder.
void DataPackageTest::cleanUpOnItsOwn()
{
    QFETCH(QStringList, besides);
    QFETCH(QStringList, left);

    DataFolder folder;
    QDir(folder.path()).mkpath("data");
    for (const QString &picture : everyPicture())
        QVERIFY(QFile::copy(QDir(picturesDirectory()).filePath(picture.mid(5)), folder.filePath(picture)));
    folder.writeFile("Data.exe", "the archive");
    for (const QString &name : besides)
        folder.writeFile(name, "not unpacked");

    cleanUpData(*FileSystem::system());
    QCOMPARE(folder.contents(), left);
}

QTEST_MAIN(DataPackageTest)
#include "tst_datapackage.moc"
