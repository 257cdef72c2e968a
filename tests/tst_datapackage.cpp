// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// Start-up with the data archive: the folder as the user left it, and what
// the program makes of it. The real archive of this build unpacks for real.

#include "AnimationState.h"
#include "DataCleanUp.h"
#include "DataFiles.h"
#include "DataFolder.h"
#include "FatalReport.h"
#include "FormControls.h"
#include "Main.h"
#include "StartUp.h"
#include "SystemDoubles.h"
#include "TestServices.h"
#include "FileSystem.h"
#include "ForwardingLauncher.h"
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

// Rewrites the archive just before it is started, after the program has
// checked it: in place (the file the program holds open changes under it)
// or by a new file put under its name.
class RewrittenBeforeStart final : public ForwardingLauncher
{
public:
    RewrittenBeforeStart(ProcessLauncher &real, bool inPlace)
        : ForwardingLauncher(real)
        , m_inPlace(inPlace)
    {
    }

    // Run, it leaves its mark in the working folder and unpacks nothing.
    static QByteArray crafted() { return QByteArrayLiteral("#!/bin/sh\n: > crafted-ran\nexit 0\n"); }

    qint64 start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                 const QList<QByteArray> &arguments) override
    {
        const QString path = m_inPlace ? QStringLiteral("Data.exe") : QStringLiteral("Data.new");
        QFile rewritten(path);
        // Where the system keeps an open program from being written (Windows), nothing changes.
        if (rewritten.open(QIODevice::WriteOnly)) {
            rewritten.write(crafted());
            rewritten.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            rewritten.close();
            if (!m_inPlace)
                QFile::rename(path, QStringLiteral("Data.exe")) || QFile::remove(path);
        }
        return m_real.start(image, file, name, arguments);
    }

private:
    const bool m_inPlace;
};

QStringList everyPicture()
{
    QStringList names = QDir(picturesDirectory()).entryList(QDir::Files);
    for (QString &name : names)
        name.prepend(QStringLiteral("data/"));
    return names;
}

// "data" with every picture of the build in it, as an unpacking leaves it;
// false when one could not be copied.
bool copyEveryPicture(DataFolder &folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("data"));
    bool copied = true;
    for (const QString &picture : everyPicture())
        copied = QFile::copy(QDir(picturesDirectory()).filePath(picture.mid(5)), folder.filePath(picture)) && copied;
    return copied;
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
    void stoppedUnpacker_data();
    void stoppedUnpacker();
    void whatRunsIsWhatWasChecked_data();
    void whatRunsIsWhatWasChecked();
    void cleanUpOnItsOwn_data();
    void cleanUpOnItsOwn();
    void anotherUsersFiles_data();
    void anotherUsersFiles();
    void cleanUpLeavesOthersFiles_data();
    void cleanUpLeavesOthersFiles();

private:
    QByteArray prepareFolder(DataFolder &folder, const QStringList &setup);
    void shareFolder(DataFolder &folder, const QStringList &shares);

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
            copyEveryPicture(folder);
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
                   || what == QLatin1String("complains") || what == QLatin1String("cannot-start")) {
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
        << 20000 << Messages::picturesMissing << exe << false
        << QByteArray("zavirel: the unpacker ended before the last file was out\n");
    // The archive's own words reach standard error as they did (ending its lines as it does), and the
    // box's details as well.
    QTest::newRow("archive says why it fails") << QStringList{"qlx:complains"} << kRealFreeSpace << 20000
        << Messages::picturesMissing << exe << false << QByteArray(SystemDoubles::kComplaint);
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
        << 300 << Messages::picturesMissing << exe << false
        << QByteArray("zavirel: the unpacking did not finish within 0.3 s\n");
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
    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    const QByteArray standardError = captured->text();
    captured.reset();
    if (!said.isEmpty())
        QVERIFY2(standardError.contains(said), standardError.constData());

    if (message.isEmpty()) {
        QCOMPARE(services.session.errors, QStringList());
        QVERIFY(window);
        const FormControls ui(*window);
        QVERIFY(window->animationState().MoveThread);
        QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
        QVERIFY(!ui.imgTormKoeff->image().isNull());
    } else {
        QCOMPARE(services.session.errors, QStringList{FatalReportText(message)});
        // The reason said goes where the user looks as well: the box's details.
        QString reason = QString::fromUtf8(said).trimmed();
        if (reason.startsWith(QLatin1String("zavirel: ")))
            reason = reason.mid(int(qstrlen("zavirel: ")));
        if (!said.isEmpty())
            QVERIFY2(services.session.details.value(0).split('\n').contains(reason),
                     qPrintable(services.session.details.value(0)));
        QCOMPARE(services.session.endings, QList<int>{0}); // at once, nothing cleaned up
        QVERIFY(!window); // and no worker made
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

    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    QCOMPARE(services.session.errors, QStringList());
    QCOMPARE(bool(window), !duringStartUp); // an end during the start-up leaves no window
    if (!duringStartUp) {
        const FormControls ui(*window);
        QVERIFY(folder.contents().contains("data/Kadr20.bmp"));
        QVERIFY(folder.contents().contains("data/Kadr20@2x.bmp"));
        window->show();
        if (swinging) {
            window->btnPlayStopClick();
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
    if (window)
        QCOMPARE(window->animationState().Playing, std::uint8_t(0));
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

    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    QVERIFY(endedWhileShown);
    QCOMPARE(services.session.errors, QStringList{FatalReportText(message)});
    QVERIFY(!window); // no worker was made to play
    QCOMPARE(folder.contents(), left);
    QTRY_VERIFY(SystemDoubles::noChildLeft());
}

void DataPackageTest::stoppedUnpacker_data()
{
    QTest::addColumn<int>("ending"); // 0: none; the wait for the unpacking runs out
    QTest::addColumn<bool>("heedsRequests");
    QTest::addColumn<QStringList>("left");

    // A report during start-up leaves the folder prepared; the next start sweeps a partial copy.
    QTest::newRow("time-out: the unpacker is ended, and puts its work away") << 0 << true
        << QStringList{"Data.exe", "data"};
    QTest::newRow("time-out: a deaf unpacker is killed") << 0 << false
        << QStringList{"Data.exe", "data", SystemDoubles::stoppedPartialCopy};
    for (const SystemDoubles::Ending &ending : SystemDoubles::endings()) {
        const QByteArray name = ending.name;
        QTest::newRow(name + " while the unpacker is stopped") << ending.id << true << QStringList{"Data.qlx"};
        QTest::newRow(name + " while a deaf unpacker is stopped") << ending.id << false << QStringList{"Data.qlx"};
    }
}

// An unpacker that stops halfway (SIGSTOP) never outlives the wait for it,
// and an ending that cleans up leaves nothing of what it was writing.
void DataPackageTest::stoppedUnpacker()
{
    QFETCH(int, ending);
    QFETCH(bool, heedsRequests);
    QFETCH(QStringList, left);

    DataFolder folder;
    folder.installArchive();
    TestServices services;
    services.unpackTimeoutMs = ending == 0 ? 300 : 60000;
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::watch();
    Services real = services.services();
    real.archive = kShippedArchive;
    real.termination = termination.get();
    QString whyNot;
    const std::unique_ptr<ProcessLauncher> stopped =
        SystemDoubles::stoppedUnpacking(*services.launcher, heedsRequests, ending, whyNot);
    if (!stopped)
        QSKIP(qPrintable(whyNot));
    real.launcher = stopped.get();

    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    QTRY_VERIFY(!services.session.endings.isEmpty());
    if (ending == 0) {
        QCOMPARE(services.session.errors, QStringList{FatalReportText(Messages::picturesMissing)});
    } else {
        QCOMPARE(services.session.errors, QStringList());
    }
    QCOMPARE(services.session.endings, QList<int>{0});
    QVERIFY(SystemDoubles::noChildLeft()); // ended and collected before the program goes on
    QCOMPARE(folder.contents(), left);
}

void DataPackageTest::whatRunsIsWhatWasChecked_data()
{
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("Data.exe rewritten in place") << true;
    QTest::newRow("another file put under its name") << false;
}

// Whatever becomes of the archive's file between its check and its start,
// the bytes checked are what runs: from memory, or where the system runs no
// program from memory (vm.memfd_noexec = 2), from a private copy of them.
void DataPackageTest::whatRunsIsWhatWasChecked()
{
    QFETCH(bool, inPlace);

    const QByteArray expected = qgetenv("ZAVIREL_EXPECT_MEMFD_NOEXEC");
    if (!expected.isEmpty()) {
        QFile knob(QStringLiteral("/proc/sys/vm/memfd_noexec"));
        QVERIFY(knob.open(QIODevice::ReadOnly));
        QCOMPARE(knob.readAll().trimmed(), expected);
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const auto privateCopies = [&runtime] {
        return runtime.isEmpty() ? QStringList()
                                 : QDir(runtime).entryList({QStringLiteral("zavirel-unpacker-*")}, QDir::AllEntries | QDir::Hidden);
    };
    const QStringList copiesBefore = privateCopies();
    DataFolder folder;
    folder.installArchive();
    TestServices services;
    Services real = services.services();
    real.archive = kShippedArchive;
    RewrittenBeforeStart rewriting(*services.launcher, inPlace);
    real.launcher = &rewriting;

    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    QCOMPARE(services.session.errors, QStringList());
    const QStringList contents = folder.contents();
    QVERIFY(!contents.contains(QStringLiteral("crafted-ran")));
    QVERIFY(contents.contains(QStringLiteral("data/Kadr20.bmp")));
    QTRY_VERIFY(SystemDoubles::noChildLeft());
    QCOMPARE(privateCopies(), copiesBefore); // a private copy is gone once started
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
    QTest::newRow("what a stopped unpacking was writing")
        << QStringList{"data/.Kadr15.bmp.unpacking", "data/.ugol.ico.unpacking", "data/.Kadr3@2x.bmp.unpacking"}
        << QStringList{"Data.qlx"};
    QTest::newRow("a partial name of no file of the package keeps data")
        << QStringList{"data/.notes.txt.unpacking"} << QStringList{"Data.qlx", "data", "data/.notes.txt.unpacking"};
}

// Exit's clean-up needs no archive and no window: only the folder.
void DataPackageTest::cleanUpOnItsOwn()
{
    QFETCH(QStringList, besides);
    QFETCH(QStringList, left);

    DataFolder folder;
    QVERIFY(copyEveryPicture(folder));
    folder.writeFile("Data.exe", "the archive");
    for (const QString &name : besides)
        folder.writeFile(name, "not unpacked");

    cleanUpData(*FileSystem::system());
    QCOMPARE(folder.contents(), left);
}

// Each "how:path" of the row shares that file or folder (SystemDoubles::share).
void DataPackageTest::shareFolder(DataFolder &folder, const QStringList &shares)
{
    for (const QString &share : shares) {
        const QString path = share.section(':', 1);
        if (!SystemDoubles::share(path == QLatin1String(".") ? folder.path() : folder.filePath(path),
                                  share.section(':', 0, 0), m_unmade))
            return;
    }
}

void DataPackageTest::anotherUsersFiles_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("said"); // a line standard error has

    const QStringList prepared{"qlx", "pictures", "marker"};
    const QByteArray othersMayWrite = " may be written to by other users; Zavirel runs, shows and deletes only";
    const QByteArray anotherUsers = " is another user's; Zavirel runs, shows and deletes only what is the user's own\n";

    // Another user plants "data" with the marker, or an archive, in a folder anyone may write to.
    QTest::newRow("a sticky folder with another user's data") << prepared << QStringList{"another-user:data", "sticky:."}
        << Messages::systemFilesMissing << othersMayWrite;
    QTest::newRow("a sticky folder with another user's Data.exe") << QStringList{"qlx", "exe:other"}
        << QStringList{"another-user:Data.exe", "sticky:."} << Messages::systemFilesMissing << othersMayWrite;
    QTest::newRow("a folder a group of others may write to") << QStringList{"qlx"} << QStringList{"group:."}
        << Messages::systemFilesMissing << othersMayWrite;
    QTest::newRow("a folder everyone may write to") << prepared << QStringList{"everyone:."}
        << Messages::systemFilesMissing << othersMayWrite;
    QTest::newRow("another user's working folder") << QStringList{"qlx"} << QStringList{"another-user:."}
        << Messages::systemFilesMissing << anotherUsers;
    // In the user's own folder, what was left there by others before.
    QTest::newRow("another user's Data.exe") << QStringList{"qlx", "exe:other"} << QStringList{"another-user:Data.exe"}
        << QStringLiteral("The file Data.exe is not original.") << QByteArray("zavirel: Data.exe") + anotherUsers;
    QTest::newRow("another user's Data.qlx") << QStringList{"qlx"} << QStringList{"another-user:Data.qlx"}
        << QStringLiteral("The file Data.qlx is not original.") << QByteArray("zavirel: Data.qlx") + anotherUsers;
    QTest::newRow("another user's data") << prepared << QStringList{"another-user:data"}
        << Messages::picturesMissing << QByteArray("zavirel: data") + anotherUsers;
    QTest::newRow("another user's help picture") << prepared << QStringList{"another-user:data/bg.bmp"}
        << Messages::picturesMissing << QByteArray("zavirel: data/bg.bmp") + anotherUsers;
    QTest::newRow("another user's frame") << prepared << QStringList{"another-user:data/Kadr7.bmp"}
        << Messages::picturesMissing << QByteArray("zavirel: data/Kadr7.bmp") + anotherUsers;
    QTest::newRow("data everyone may write to") << prepared << QStringList{"everyone:data"}
        << Messages::picturesMissing << QByteArray("zavirel: data") + othersMayWrite;
    QTest::newRow("a help picture everyone may write to") << prepared << QStringList{"everyone:data/bg.bmp"}
        << Messages::picturesMissing << QByteArray("zavirel: data/bg.bmp") + othersMayWrite;
}

// What another user may have put there at most keeps the start from going
// on: no picture of theirs is shown, nothing is run, renamed or deleted.
void DataPackageTest::anotherUsersFiles()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, shares);
    QFETCH(QString, message);
    QFETCH(QByteArray, said);

    DataFolder folder;
    prepareFolder(folder, setup);
    shareFolder(folder, shares);
    if (!m_unmade.isEmpty())
        QSKIP(qPrintable(m_unmade));
    const QStringList before = folder.contents();

    TestServices services;
    Services real = services.services();
    real.archive = kShippedArchive;
    std::optional<CapturedStandardError> captured(std::in_place);
    const std::unique_ptr<TfrmMain> window = StartUp::run(real);
    const QByteArray standardError = captured->text();
    captured.reset();

    QCOMPARE(services.session.errors, QStringList{FatalReportText(message)});
    QCOMPARE(services.session.endings, QList<int>{0});
    QVERIFY(!window); // nothing of theirs shown
    QVERIFY2(standardError.contains(said), standardError.constData());
    QCOMPARE(folder.contents(), before);
    QTRY_VERIFY(SystemDoubles::noChildLeft());
}

void DataPackageTest::cleanUpLeavesOthersFiles_data()
{
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QStringList>("left"); // besides the pictures: empty, every picture is deleted

    const QStringList untouched = QStringList{"Data.exe", "data"} + everyPicture();
    QTest::newRow("another user's frame stays") << QStringList{"another-user:data/Kadr0.bmp"}
        << QStringList{"Data.qlx", "data", "data/Kadr0.bmp"};
    QTest::newRow("another user's Data.exe keeps its name") << QStringList{"another-user:Data.exe"}
        << QStringList{"Data.exe"};
    QTest::newRow("another user's data: nothing in it deleted") << QStringList{"another-user:data"}
        << QStringList{"Data.qlx", "data"} + everyPicture();
    QTest::newRow("data everyone may write to: nothing in it deleted") << QStringList{"everyone:data"}
        << QStringList{"Data.qlx", "data"} + everyPicture();
    QTest::newRow("a folder everyone may write to: nothing touched") << QStringList{"everyone:."} << untouched;
    QTest::newRow("a sticky folder: nothing touched") << QStringList{"sticky:."} << untouched;
}

void DataPackageTest::cleanUpLeavesOthersFiles()
{
    QFETCH(QStringList, shares);
    QFETCH(QStringList, left);

    DataFolder folder;
    QVERIFY(copyEveryPicture(folder));
    folder.writeFile("Data.exe", "the archive");
    shareFolder(folder, shares);
    if (!m_unmade.isEmpty())
        QSKIP(qPrintable(m_unmade));

    cleanUpData(*FileSystem::system());
    left.sort();
    QCOMPARE(folder.contents(), left);
}

QTEST_MAIN(DataPackageTest)
#include "tst_datapackage.moc"
