// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The stub as the program runs it: ./Data.exe -y in the program's folder.

#include "PackageWorkspace.h"

#include "DataFiles.h"
#include "trailer.h"

#include <archive.h>
#include <archive_entry.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QFile>
#include <QTest>
#include <QUuid>

#include <elf.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

namespace {

// Runs the packaged stub in a folder of its own for each test row and judges it by its exit code,
// its output and the tree it leaves behind. initTestCase() packs the sample pictures once into
// Data.qlx, which many tests then run unchanged; the others build a payload in memory and have
// packRaw() wrap it. The helpers before the class supply what the regular packer would not: odd
// entries, a tar assembled byte by byte, damaged packages and small disks. Most checks compare the
// whole tree, so a stray file fails them as surely as a missing one.
struct HandMadeEntry
{
    QByteArray name;
    mode_t type = AE_IFREG;
    QByteArray link = {}; // symlink target or hard link source
    QByteArray contents = {};
    int perm = 0644;
};

// The write callback of libarchive: `buffer` is the client data given to archive_write_open2(),
// here the payload's QByteArray. Returning the full size reports that everything was taken.
la_ssize_t appendTo(struct archive *, void *buffer, const void *data, size_t size)
{
    static_cast<QByteArray *>(buffer)->append(static_cast<const char *>(data), qsizetype(size));
    return la_ssize_t(size);
}

// A writer of a zstd-compressed payload, in the format the setter sets, into `payload`.
struct archive *payloadWriter(QByteArray &payload, int (*setFormat)(struct archive *))
{
    struct archive *writer = archive_write_new();
    setFormat(writer);
    archive_write_add_filter_zstd(writer);
    // By default libarchive pads the last block it hands to the callback up to the full block
    // size. A last block of 1 byte turns that off, so the payload ends where the zstd stream ends.
    archive_write_set_bytes_in_last_block(writer, 1);
    // The writer keeps the address of `payload` and appends to it until it is closed, so the array
    // must stay in place that long.
    archive_write_open2(writer, &payload, nullptr, appendTo, nullptr, nullptr);
    return writer;
}

// A compressed tar with whatever entries the test asks for, unchecked.
QByteArray handMadePayload(const QList<HandMadeEntry> &entries)
{
    QByteArray payload;
    struct archive *writer = payloadWriter(payload, archive_write_set_format_pax_restricted);
    for (const HandMadeEntry &made : entries) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, made.name.constData());
        archive_entry_set_filetype(entry, made.type);
        archive_entry_set_perm(entry, made.perm);
        archive_entry_set_uid(entry, 1234);
        // The type decides what `link` means: the target of a symlink, or else the source of a
        // hard link. A hard link therefore keeps the type AE_IFREG and differs from a plain file
        // only by its nonempty link.
        if (made.type == AE_IFLNK)
            archive_entry_set_symlink(entry, made.link.constData());
        else if (!made.link.isEmpty())
            archive_entry_set_hardlink(entry, made.link.constData());
        // The size goes into the header, so it has to be set before the header is written, and the
        // data that follows must match it.
        archive_entry_set_size(entry, made.contents.size());
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            qFatal("cannot write entry %s: %s", made.name.constData(), archive_error_string(writer));
        archive_write_data(writer, made.contents.constData(), size_t(made.contents.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the compressor and writes the end of the archive; before this the payload is
    // incomplete.
    archive_write_close(writer);
    archive_write_free(writer);
    return payload;
}

// Data padded to whole tar blocks.
QByteArray tarBlocks(QByteArray bytes)
{
    // The outer remainder keeps data that already fills its blocks from gaining another: 4 bytes
    // get 508 zeros, 512 bytes get (512 - 0) % 512 = 0.
    bytes.append(QByteArray((512 - bytes.size() % 512) % 512, '\0'));
    return bytes;
}

// A ustar header, written by hand: libarchive's writer refuses what the
// payloads below need.
QByteArray tarHeader(const QByteArray &name, char type, qint64 size)
{
    QByteArray header(512, '\0');
    // Overwrites as many bytes as the field has, so the header stays 512 bytes long and untouched
    // bytes stay zero. The name must fit into the 100 bytes before the next field.
    const auto put = [&header](int at, const QByteArray &field) { header.replace(at, field.size(), field); };
    put(0, name);
    put(100, "0000644");
    put(108, "0000000");
    put(116, "0000000");
    // Numbers are octal text with leading zeros: 1048576 becomes 00004000000, and the zero byte
    // after the 11 digits ends the field.
    put(124, QByteArray::number(size, 8).rightJustified(11, '0'));
    put(136, "00000000000");
    // The checksum is taken with its own field read as eight spaces, so they must be in place
    // before the sum is formed.
    put(148, "        ");
    header[156] = type;
    // The literal is split so that the zero byte and the digits after it are not read as one octal
    // escape; the explicit length of 8 keeps the array from ending at that zero byte.
    put(257, QByteArray("ustar\0" "00", 8));
    int sum = 0;
    for (const char c : header)
        sum += static_cast<unsigned char>(c);
    // Six octal digits and a zero byte cover seven of the eight spaces; the last space stays, as
    // the format has it.
    put(148, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0');
    return header;
}

// Builds a "length key=value" line whose length counts its own digits too. For GNU.sparse.major=1
// the rest of the line has 20 bytes: the search starts at 21, where 2 + 20 does not match, and
// ends at 22, where it does.
QByteArray paxRecord(const QByteArray &key, const QByteArray &value)
{
    const QByteArray body = ' ' + key + '=' + value + '\n';
    qsizetype length = body.size() + 1;
    while (QByteArray::number(length).size() + body.size() != length)
        ++length;
    return QByteArray::number(length) + body;
}

// A zstd-compressed tar holding a sparse picture whose blocks of data all lie
// at its start, one over the other: `size` bytes on disk, `blocks` times as
// many to write. Then the completion mark.
QByteArray overwrittenPayload(const QByteArray &name, qint64 size, int blocks)
{
    // These records mark the next file as sparse in GNU format 1.0 and give its real name and its
    // final size, which is that of a single block of data.
    const QByteArray pax = paxRecord("GNU.sparse.major", "1") + paxRecord("GNU.sparse.minor", "0")
                           + paxRecord("GNU.sparse.name", name) + paxRecord("GNU.sparse.realsize", QByteArray::number(size));
    // The map stands at the start of the file's data: the number of blocks, then an offset and a
    // length for each, one number to a line. Every offset is 0, so each block lands on the one
    // before it.
    QByteArray map = QByteArray::number(blocks) + '\n';
    for (int i = 0; i < blocks; ++i)
        map += "0\n" + QByteArray::number(size) + '\n';
    // The map is padded to a whole tar block because the data starts at the next one. With 9
    // blocks of 1 MiB the map's 92 bytes become 512, followed by 9437184 bytes of data.
    const QByteArray stored = tarBlocks(map) + QByteArray(size * blocks, 'p');
    // The order is fixed: the extended header applies to the header that follows it, and two
    // blocks of zeros end the archive.
    const QByteArray tar = tarHeader("PaxHeaders/" + name, 'x', pax.size()) + tarBlocks(pax)
                           + tarHeader("GNUSparseFile.0/" + name, '0', stored.size()) + tarBlocks(stored)
                           + tarHeader("ugol.ico", '0', 4) + tarBlocks("mark") + QByteArray(1024, '\0');

    QByteArray payload;
    // The raw format writes one entry's bytes as they are, so the finished tar is only compressed
    // and libarchive adds no headers around it.
    struct archive *writer = payloadWriter(payload, archive_write_set_format_raw);
    struct archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, "payload");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, tar.size());
    archive_write_header(writer, entry);
    archive_write_data(writer, tar.constData(), size_t(tar.size()));
    archive_entry_free(entry);
    archive_write_close(writer);
    archive_write_free(writer);
    return payload;
}

// Looks at the path itself, so a symbolic link is not mistaken for its target. The mask keeps the
// setuid, setgid and sticky bits, and -1 for a failed lstat() equals no expected mode.
int permissionsOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The limit in bytes that the budget rows probe from both sides: a total of kBudget has to unpack,
// one byte more has to be refused.
constexpr qint64 kBudget = ZAVIREL_DATA_BUDGET;
// A picture of this size whose data comes nine times over: more than the budget
// to write, though never more than this on disk.
constexpr qint64 kOverwrittenSize = 1024 * 1024;
constexpr int kOverwrites = 9;

// What a fault-table run unpacks: the sample pictures as the packer packs
// them, or hand-made payloads around the budget. Each ends with the
// completion mark, ugol.ico.
enum class Payload { Samples, OnePictureOverBudget, PicturesOverBudgetTogether, ExactlyTheBudget, WrittenOverItself };

// Lists the pictures a payload stands for. failsSafely() builds the hand-made payloads from this
// list and compares what was unpacked with it, so the contents must be the same on every call.
QList<SampleFile> filesOf(Payload payload)
{
    const SampleFile mark{QStringLiteral("ugol.ico"), QByteArray("mark")};
    switch (payload) {
    case Payload::Samples: return PackageWorkspace::samplePictures();
    // Zeros: a few hundred bytes of payload that expand past the budget.
    case Payload::OnePictureOverBudget:
        return {{"1.bmp", "small"}, {"huge.bmp", QByteArray(kBudget + 1, '\0')}, mark};
    case Payload::PicturesOverBudgetTogether:
        // Each picture fits by itself, but together they are one byte too many: (kBudget - 10) +
        // 11 = kBudget + 1.
        return {{"1.bmp", QByteArray(kBudget - 10, '\0')}, {"Kadr0.bmp", QByteArray(11, 'k')}, mark};
    case Payload::ExactlyTheBudget:
        // The mark's 4 bytes fill the rest, so the total is exactly kBudget.
        return {{"1.bmp", QByteArray(kBudget - 4, '\0')}, mark};
    case Payload::WrittenOverItself:
        // Only the picture's contents are described here; the package for this case comes from
        // overwrittenPayload().
        return {{"1.bmp", QByteArray(kOverwrittenSize, 'p')}, mark};
    }
    return {};
}

// A tmpfs on folder for as long as it lives; empty options mean none.
class ScratchMount
{
public:
    // A failed mount is remembered instead of ending the test here, so that the caller can skip
    // where mounting is not allowed. The folder is created first because a mount needs an existing
    // one.
    ScratchMount(const QString &folder, const QString &options)
        : m_folder(QFile::encodeName(folder))
    {
        if (options.isEmpty())
            return;
        QDir().mkpath(folder);
        if (::mount("zavirel-test", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    QFile::encodeName(options).constData())
            == 0)
            m_mounted = true;
        else
            m_error = errno;
    }
    ~ScratchMount()
    {
        // Only a mount made by this object is undone. Detaching works even while something still
        // uses the folder, and it uncovers the folder before the workspace is deleted.
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    int error() const { return m_error; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    // The errno of the failed mount; 0 when it succeeded and also when none was asked for.
    int m_error = 0;
};

enum class Damage { PayloadFirstByte, PayloadMiddleByte, PayloadLastByte, TrailerMagic, TrailerOffset, TrailerSize, TrailerDigest, CutLastByte, ExtraByte };

// Works on its own copy of the package, so the shared m_package stays intact for the next row.
QByteArray damaged(QByteArray package, Damage damage)
{
    const qsizetype trailerStart = package.size() - ZV_TRAILER_SIZE;
    // The payload ends where the trailer starts, so its size gives its first byte. This has to be
    // worked out before the damage is done, since payloadOf() needs a trailer it can decode.
    const qsizetype payloadStart = trailerStart - PackageWorkspace::payloadOf(package).size();
    // Changes one bit and keeps the length, so everything else in the package stays where it was.
    const auto flip = [&package](qsizetype at) { package[at] = char(package[at] ^ 0x01); };
    switch (damage) {
    case Damage::PayloadFirstByte: flip(payloadStart); break;
    case Damage::PayloadMiddleByte: flip((payloadStart + trailerStart) / 2); break;
    case Damage::PayloadLastByte: flip(trailerStart - 1); break;
    case Damage::TrailerMagic: flip(trailerStart); break;
    case Damage::TrailerOffset: flip(trailerStart + 16); break;
    case Damage::TrailerSize: flip(trailerStart + 24); break;
    case Damage::TrailerDigest: flip(trailerStart + 40); break;
    // These two cases alter the length instead: the last ZV_TRAILER_SIZE bytes of the file then
    // begin one byte before or after the real trailer.
    case Damage::CutLastByte: package.chop(1); break;
    case Damage::ExtraByte: package.append('\0'); break;
    }
    return package;
}

} // namespace

// Test rows store their values through Qt's meta-type system, and these declarations have to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Payload)
Q_DECLARE_METATYPE(HandMadeEntry)
Q_DECLARE_METATYPE(SampleFile)

class TestExtract : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: initTestCase() runs once before the tests, and a slot
    // ending in _data supplies the rows for the slot it is named after.
    void initTestCase();

    void unpacksEveryPictureAndNothingElse();
    void picturesAppearOnlyWhenWhole();
    void replacesFilesLeftByAnEarlierRun();
    void stopsWithNothingHalfWritten();
    void refusesMoreEntriesThanThePackageHolds();
    void keepsNoModesOrOwnersFromThePayload();
    void refusesADamagedPackage_data();
    void refusesADamagedPackage();
    void refusesUnsafeEntries_data();
    void refusesUnsafeEntries();
    void refusesADataThatIsNoFolder_data();
    void refusesADataThatIsNoFolder();
    void failsSafely_data();
    void failsSafely();
    void standsOnItsOwn();
    void explainsItselfWithoutYes_data();
    void explainsItselfWithoutYes();

private:
    QString freshFolder() const;
    QString packRaw(const QByteArray &payload) const;

    PackageWorkspace m_workspace;
    QList<SampleFile> m_samples;
    // The intact Data.qlx, byte for byte; refusesADamagedPackage() derives its variants from it.
    QByteArray m_package;
};

// Prepares what the tests share. The umask is set explicitly because child processes inherit it;
// otherwise the modes 0644 and 0755 checked later could depend on the shell that started the test.
void TestExtract::initTestCase()
{
    QVERIFY(m_workspace.isValid());
    ::umask(022);
    m_samples = PackageWorkspace::samplePictures();
    const QStringList files = m_workspace.writeSamples(QStringLiteral("pictures"), m_samples);
    const ToolRun packed = m_workspace.pack(QStringList{"--stub", PackageWorkspace::stubPath(), "--out", "Data.qlx",
                                                        "--budget", "100000000"}
                                            + files);
    QVERIFY2(packed.finished && packed.exitCode == 0, packed.err.constData());
    m_package = m_workspace.readFile(QStringLiteral("Data.qlx"));
    // Also proves that the trailer can be decoded, which damaged() relies on to find the payload.
    QVERIFY(!PackageWorkspace::payloadOf(m_package).isEmpty());
}

// Names the folder after the running test and its row, with spaces replaced, as in
// runs/refusesADamagedPackage-payload_first_byte. A test without rows has an empty tag, so its
// name ends in the dash.
QString TestExtract::freshFolder() const
{
    QString name = QStringLiteral("runs/%1-%2").arg(QTest::currentTestFunction(), QTest::currentDataTag());
    name.replace(' ', '_');
    QDir().mkpath(m_workspace.path(name));
    return name;
}

QString TestExtract::packRaw(const QByteArray &payload) const
{
    // The package goes beside the run folder, not into it, so that it does not turn up in the tree
    // a test compares.
    const QString name = freshFolder() + QStringLiteral("-package");
    m_workspace.writeFile(name + "/payload", payload);
    const ToolRun packed = m_workspace.pack({"--stub", PackageWorkspace::stubPath(), "--out", name + "/Data.qlx",
                                             "--raw-payload", name + "/payload"});
    // A package that cannot be built says nothing about the stub, so this ends the whole run
    // instead of failing a single check.
    if (!packed.finished || packed.exitCode != 0)
        qFatal("cannot pack: %s", packed.err.constData());
    // The path is relative to the workspace, as runPackage() expects it.
    return name + "/Data.qlx";
}

void TestExtract::unpacksEveryPictureAndNothingElse()
{
    const QString folder = freshFolder();
    const ToolRun run = m_workspace.runPackage(QStringLiteral("Data.qlx"), folder, {"-y"});
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    // A successful run has nothing to say on stderr, not even a warning.
    QCOMPARE(run.err, QByteArray());

    QStringList expected{"Data.exe", "data/"};
    for (const SampleFile &sample : m_samples)
        expected.append("data/" + sample.name);
    expected.sort();
    // The tree includes hidden files, so a forgotten temporary file would show up here.
    QCOMPARE(m_workspace.tree(folder), expected);
    for (const SampleFile &sample : m_samples) {
        QCOMPARE(m_workspace.readFile(folder + "/data/" + sample.name), sample.contents);
        QCOMPARE(permissionsOf(m_workspace.path(folder + "/data/" + sample.name)), 0644);
    }
    QCOMPARE(permissionsOf(m_workspace.path(folder + "/data")), 0755);
}

// The program polls for data/ugol.ico and then loads at once: no picture may
// show up under its own name before it is complete, so every name has to
// arrive by rename, never by creation.
void TestExtract::picturesAppearOnlyWhenWhole()
{
    const QString folder = freshFolder();
    // The folder has to exist before the stub runs, since a watch can only be put on something
    // that is there. Set up later, it could miss the first pictures.
    QDir().mkpath(m_workspace.path(folder + "/data"));
    // Without IN_NONBLOCK the reading loop below would wait forever once all events are taken;
    // with it, read() fails and the loop ends.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // A failing QVERIFY returns from the function at once, and the guard closes the descriptor
    // then as well.
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(m_workspace.path(folder + "/data")).constData(),
                              IN_CREATE | IN_MOVED_TO)
            >= 0);

    const ToolRun run = m_workspace.runPackage(QStringLiteral("Data.qlx"), folder, {"-y"});
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());

    QStringList created;
    QStringList renamedInto;
    // Events are read in place through a cast pointer, so the buffer needs the alignment of the
    // event structure.
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t length;
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (const char *at = buffer; at < buffer + length;) {
            // The watch asks for two kinds of events, so a name that was not created is counted as
            // renamed into the folder.
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            (event->mask & IN_CREATE ? created : renamedInto).append(QFile::decodeName(event->name));
            // Events vary in length: `len` is the space taken by the name, padding included, and
            // must be added to reach the next one.
            at += sizeof(inotify_event) + event->len;
        }
    }
    for (const SampleFile &sample : m_samples) {
        // Temporary names may well be among the created ones; only a picture's final name must not
        // be.
        QVERIFY2(!created.contains(sample.name), qPrintable(sample.name));
        QVERIFY2(renamedInto.contains(sample.name), qPrintable(sample.name));
    }
}

void TestExtract::replacesFilesLeftByAnEarlierRun()
{
    const QString folder = freshFolder();
    m_workspace.writeFile(folder + "/data/ugol.ico", "stale");
    // Being read-only, the stale file could not simply be opened and overwritten by an ordinary
    // user. Renaming a new file over it needs write access to the folder only.
    QFile::setPermissions(m_workspace.path(folder + "/data/ugol.ico"), QFile::ReadOwner);
    m_workspace.writeFile(folder + "/data/.bg.bmp.unpacking", "cut short by a crash");
    // Kadr7.bmp is not among the samples, so no new picture will replace this leftover; it has to
    // be removed for its name alone.
    m_workspace.writeFile(folder + "/data/.Kadr7.bmp.unpacking", "killed while the package held Kadr7.bmp");
    // A folder under a temporary name: emptied and removed, never followed
    // through the link inside it.
    m_workspace.writeFile(folder + "/data/.Kadr3.bmp.unpacking/deeper/x", "left by someone");
    m_workspace.writeFile(folder + "-outside/kept", "not ours");
    QVERIFY(QFile::link(m_workspace.path(folder + "-outside"),
                        m_workspace.path(folder + "/data/.Kadr3.bmp.unpacking/deeper/outside")));
    m_workspace.writeFile(folder + "/data/notes.txt", "not ours");
    m_workspace.writeFile(folder + "/data/.notes.txt", "not ours either");
    m_workspace.writeFile(folder + "/data/.notes.txt.unpacking", "the package holds no notes.txt");
    m_workspace.writeFile(folder + "/data/Kadr7.bmp.unpacking", "no temporary name: it lacks the leading dot");

    const ToolRun run = m_workspace.runPackage(QStringLiteral("Data.qlx"), folder, {"-y"});
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    // The file behind the link must survive the removal of the folder that contained the link.
    QCOMPARE(m_workspace.tree(folder + "-outside"), QStringList{"kept"});

    // These four look similar to temporary files or lie next to them, but do not match the pattern
    // of a dot, a packed name and .unpacking, so they must stay.
    QStringList expected{"Data.exe", "data/", "data/.notes.txt", "data/.notes.txt.unpacking", "data/notes.txt",
                         "data/Kadr7.bmp.unpacking"};
    for (const SampleFile &sample : m_samples) {
        expected.append("data/" + sample.name);
        QCOMPARE(m_workspace.readFile(folder + "/data/" + sample.name), sample.contents);
    }
    expected.sort();
    QCOMPARE(m_workspace.tree(folder), expected);
    // The mode is that of a new file and not the read-only one of the file it replaced.
    QCOMPARE(permissionsOf(m_workspace.path(folder + "/data/ugol.ico")), 0644);
}

// Asked to end while a picture is being written, the stub removes it first:
// whatever lies under a picture's name is whole, and nothing is left under a
// temporary name, so that the program can clean the folder up after it.
void TestExtract::stopsWithNothingHalfWritten()
{
    const QByteArray big(3 * 1024 * 1024, 'p'); // both within the budget
    const QString package = packRaw(handMadePayload({
        {"1.bmp", AE_IFREG, {}, big},
        {"bg.bmp", AE_IFREG, {}, big},
        {"ugol.ico", AE_IFREG, {}, "mark"},
    }));
    // A fast disk can let the stub finish before the signal arrives: such a
    // round shows nothing, and the next one is tried.
    bool caught = false;
    for (int round = 0; round < 20 && !caught; ++round) {
        const QString folder = freshFolder();
        QDir().mkpath(m_workspace.path(folder + "/data"));
        QVERIFY(QFile::copy(m_workspace.path(package), m_workspace.path(folder + "/Data.exe")));
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        // Only creations are watched: the first event then tells that the stub has begun a
        // picture, which is the moment to interrupt it.
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(m_workspace.path(folder + "/data")).constData(), IN_CREATE)
                >= 0);

        QProcess stub;
        stub.setWorkingDirectory(m_workspace.path(folder));
        stub.start(QStringLiteral("./Data.exe"), {"-y"});
        QVERIFY(stub.waitForStarted());
        // The first picture's temporary file is there: the stub is writing it.
        alignas(inotify_event) char buffer[4096];
        const QDeadlineTimer deadline(20000);
        // The descriptor does not block, so this polls every 50 microseconds until an event
        // arrives, and gives up after 20 seconds instead of hanging.
        while (::read(watch, buffer, sizeof buffer) <= 0 && !deadline.hasExpired())
            QThread::usleep(50);
        QCOMPARE(::kill(pid_t(stub.processId()), SIGTERM), 0);
        QVERIFY(stub.waitForFinished(20000));
        if (stub.exitStatus() == QProcess::NormalExit && stub.exitCode() == 0)
            continue; // done before the signal came
        caught = true;
        // QProcess reports CrashExit for a process ended by a signal. A stub that caught SIGTERM,
        // cleaned up and then exited with a code of its own would fail here.
        QCOMPARE(stub.exitStatus(), QProcess::CrashExit); // ended by the signal, as asked
        QCOMPARE(stub.readAllStandardError(), QByteArray());

        const QStringList tree = m_workspace.tree(folder);
        for (const QString &name : tree) {
            QVERIFY2(!name.endsWith(".unpacking"), qPrintable(name));
            // Any picture present must have all of its 3 MiB. The mark has other contents, so it
            // is let through here and checked after the loop.
            if (name.startsWith("data/") && !name.endsWith('/'))
                QVERIFY2(name == "data/ugol.ico" || m_workspace.readFile(folder + '/' + name) == big, qPrintable(name));
        }
        // The mark is the last entry, so an interrupted run must not have reached it.
        QVERIFY(!tree.contains("data/ugol.ico"));
    }
    QVERIFY2(caught, "the stub finished before SIGTERM in every round");
}

// Every entry costs the disk an inode, empty or not: the stub takes no more
// entries than the package's table of files names.
void TestExtract::refusesMoreEntriesThanThePackageHolds()
{
    const auto files = std::size(DataFiles::inPackingOrder);
    QList<HandMadeEntry> entries;
    // The loop runs up to and including `files`, which makes one entry too many. With a table of 3
    // names the entries are e0 to e3, and e3 is the one to be refused.
    for (std::size_t i = 0; i <= files; ++i)
        entries.append({"e" + QByteArray::number(qulonglong(i))});
    const QString package = packRaw(handMadePayload(entries));
    const QString folder = freshFolder();
    const ToolRun run = m_workspace.runPackage(package, folder, {"-y"});
    QVERIFY(run.finished);
    QCOMPARE_NE(run.exitCode, 0);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("refusing e" + QByteArray::number(qulonglong(files)) + ": the package holds no more than "
                              + QByteArray::number(qulonglong(files)) + " files"),
             run.err.constData());
    // Entries unpacked before the refusal stay: for a table of 3 names that makes 3 + 2 = 5 lines
    // in the tree.
    QCOMPARE(m_workspace.tree(folder).size(), qsizetype(files + 2)); // Data.exe, data/ and the first entries
}

void TestExtract::keepsNoModesOrOwnersFromThePayload()
{
    const QString package = packRaw(handMadePayload({
        {"setuid.bmp", AE_IFREG, {}, "suid", 04755},
        {"private.ico", AE_IFREG, {}, "mine", 0600},
    }));
    const QString folder = freshFolder();
    const ToolRun run = m_workspace.runPackage(package, folder, {"-y"});
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    // The payload asked for 04755 here and for 0600 below; both files must come out with the same
    // plain mode.
    QCOMPARE(permissionsOf(m_workspace.path(folder + "/data/setuid.bmp")), 0644);
    QCOMPARE(permissionsOf(m_workspace.path(folder + "/data/private.ico")), 0644);
    QCOMPARE(m_workspace.readFile(folder + "/data/private.ico"), QByteArray("mine"));
}

void TestExtract::refusesADamagedPackage_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("payload first byte") << Damage::PayloadFirstByte;
    QTest::newRow("payload middle byte") << Damage::PayloadMiddleByte;
    QTest::newRow("payload last byte") << Damage::PayloadLastByte;
    QTest::newRow("trailer magic") << Damage::TrailerMagic;
    QTest::newRow("trailer offset") << Damage::TrailerOffset;
    QTest::newRow("trailer size") << Damage::TrailerSize;
    QTest::newRow("trailer digest") << Damage::TrailerDigest;
    QTest::newRow("last byte cut") << Damage::CutLastByte;
    QTest::newRow("byte appended") << Damage::ExtraByte;
}

void TestExtract::refusesADamagedPackage()
{
    QFETCH(Damage, damage);
    const QString folder = freshFolder();
    m_workspace.writeFile(folder + "-package/Data.qlx", damaged(m_package, damage));
    // writeFile() creates the file without the right to execute it. Taking over the permissions of
    // the intact package lets the damaged copy start, so that the stub itself gets to report the
    // damage.
    QFile::setPermissions(m_workspace.path(folder + "-package/Data.qlx"),
                          QFile::permissions(m_workspace.path(QStringLiteral("Data.qlx"))));

    const ToolRun run = m_workspace.runPackage(folder + "-package/Data.qlx", folder, {"-y"});
    QVERIFY(run.finished);
    QCOMPARE_NE(run.exitCode, 0);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("damaged"), run.err.constData());
    // Not even the data folder may exist, so the damage has to be found before anything is
    // created.
    QCOMPARE(m_workspace.tree(folder), QStringList{"Data.exe"});
}

void TestExtract::refusesUnsafeEntries_data()
{
    QTest::addColumn<HandMadeEntry>("entry");
    QTest::addColumn<QString>("outsidePath");

    // This target lies outside the workspace, where tree() cannot see it. The random part keeps a
    // file left by something else from being taken for the stub's, and the path goes into
    // outsidePath for a separate check.
    const QString absolute = QDir::tempPath() + "/zavirel-absolute-" + QUuid::createUuid().toString(QUuid::Id128);
    // Counted from run/data, this name would land in run and the next one in the folder above it.
    // Both places are inside the tree that the test compares.
    QTest::newRow("parent") << HandMadeEntry{"../evil", AE_IFREG, {}, "x"} << QString();
    QTest::newRow("grandparent") << HandMadeEntry{"../../evil", AE_IFREG, {}, "x"} << QString();
    QTest::newRow("absolute") << HandMadeEntry{absolute.toUtf8(), AE_IFREG, {}, "x"} << absolute;
    QTest::newRow("nested") << HandMadeEntry{"sub/x", AE_IFREG, {}, "x"} << QString();
    QTest::newRow("dot dot") << HandMadeEntry{"..", AE_IFREG, {}, "x"} << QString();
    QTest::newRow("symlink") << HandMadeEntry{"link.ico", AE_IFLNK, "../../escape"} << QString();
    QTest::newRow("hard link") << HandMadeEntry{"hard.bmp", AE_IFREG, "first.bmp"} << QString();
    QTest::newRow("directory") << HandMadeEntry{"folder", AE_IFDIR} << QString();
    QTest::newRow("fifo") << HandMadeEntry{"pipe", AE_IFIFO} << QString();
}

void TestExtract::refusesUnsafeEntries()
{
    QFETCH(HandMadeEntry, entry);
    QFETCH(QString, outsidePath);
    // The bad entry stands between two good ones: the first shows that earlier pictures are kept,
    // the last that unpacking stops at the refusal and does not skip over it.
    const QString package = packRaw(handMadePayload({
        {"first.bmp", AE_IFREG, {}, "fine"},
        entry,
        {"after.bmp", AE_IFREG, {}, "never reached"},
    }));

    // Everything the stub might reach by "..", inside the test's own folder.
    const QString jail = freshFolder();
    // The run takes place one level below the test's folder, so that an escape by two levels still
    // ends up inside it.
    const ToolRun run = m_workspace.runPackage(package, jail + "/run", {"-y"});
    QVERIFY(run.finished);
    QCOMPARE_NE(run.exitCode, 0);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("refusing"), run.err.constData());
    QCOMPARE(m_workspace.tree(jail), (QStringList{"run/", "run/Data.exe", "run/data/", "run/data/first.bmp"}));
    if (!outsidePath.isEmpty())
        QVERIFY(!QFile::exists(outsidePath));
}

void TestExtract::refusesADataThatIsNoFolder_data()
{
    QTest::addColumn<bool>("symlink");
    QTest::addColumn<QByteArray>("said");
    // The whole of stderr is compared with this text, line end included, so a second line or
    // another wording fails the row.
    QTest::newRow("file") << false << QByteArray("Data.exe: cannot enter data: Not a directory\n");
    QTest::newRow("symlink to a folder") << true << QByteArray("Data.exe: data is a symbolic link\n");
}

void TestExtract::refusesADataThatIsNoFolder()
{
    QFETCH(bool, symlink);
    QFETCH(QByteArray, said);
    const QString folder = freshFolder();
    QDir().mkpath(m_workspace.path(folder + "/elsewhere"));
    QDir().mkpath(m_workspace.path(folder + "/run"));
    if (symlink)
        QVERIFY(QFile::link(QStringLiteral("elsewhere"), m_workspace.path(folder + "/run/data")));
    else
        m_workspace.writeFile(folder + "/run/data", "a file");
    // The tree is recorded before the run, and only the copy of the package that runPackage()
    // makes is added. Any other change, inside run or beside it, shows up as a difference.
    QStringList expected = m_workspace.tree(folder) << "run/Data.exe";
    expected.sort();

    const ToolRun run = m_workspace.runPackage(QStringLiteral("Data.qlx"), folder + "/run", {"-y"});
    QVERIFY(run.finished);
    QCOMPARE_NE(run.exitCode, 0);
    QCOMPARE(run.err, said);
    QCOMPARE(m_workspace.tree(folder), expected);
}

// Whatever stops a run, what lies under a picture's name is that picture,
// whole; the completion mark never appears; the reason is one line.
void TestExtract::failsSafely_data()
{
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<QString>("tmpfs"); // mount options for a tmpfs on data; empty: none
    QTest::addColumn<QList<SampleFile>>("leftovers"); // in data before the run
    QTest::addColumn<QByteArray>("error"); // expected in the one line on stderr; empty: success
    QTest::addColumn<QStringList>("unpacked");

    // The samples take 18 + 75 + 1 + 1 + 1 pages of 4 KiB and six inodes; the
    // tmpfs's own folder takes one more.
    QTest::newRow("disk full inside a picture") << Payload::Samples << "size=200k" << QList<SampleFile>()
                                                << QByteArray("cannot write bg.bmp: No space left on device")
                                                << QStringList{"1.bmp"};
    // 16 KiB are 4 pages, fewer than the 18 that 1.bmp needs. In the row above, 200 KiB are 50
    // pages: 1.bmp leaves 32 of them, too few for the 75 of bg.bmp.
    QTest::newRow("disk full at the first picture") << Payload::Samples << "size=16k" << QList<SampleFile>()
                                                    << QByteArray("cannot write 1.bmp: No space left on device")
                                                    << QStringList();
    // Three inodes are used up by the mounted folder, 1.bmp and bg.bmp. Kadr0.bmp is empty and
    // needs no page, yet it cannot be created.
    QTest::newRow("no room for another file") << Payload::Samples << "nr_inodes=3" << QList<SampleFile>()
                                              << QByteArray("cannot create Kadr0.bmp: No space left on device")
                                              << QStringList{"1.bmp", "bg.bmp"};
    // 600 KiB are 150 pages. The leftover holds 100 and the samples need 96, so they fit only if
    // the leftover is removed before the pictures are written.
    QTest::newRow("leftover of a killed run fills the disk")
        << Payload::Samples << "size=600k"
        << QList<SampleFile>{{".Kadr7.bmp.unpacking", QByteArray(400 * 1024, 'x')}} << QByteArray()
        << QStringList{"1.bmp", "bg.bmp", "Kadr0.bmp", "Kadr40.bmp", "fps.ico", "ugol.ico"};
    QTest::newRow("one picture over the budget")
        << Payload::OnePictureOverBudget << QString() << QList<SampleFile>()
        << QByteArray("refusing huge.bmp: the pictures would take more than " + QByteArray::number(kBudget) + " bytes")
        << QStringList{"1.bmp"};
    QTest::newRow("pictures over the budget together")
        << Payload::PicturesOverBudgetTogether << QString() << QList<SampleFile>()
        << QByteArray("refusing Kadr0.bmp: the pictures would take more than " + QByteArray::number(kBudget)
                      + " bytes")
        << QStringList{"1.bmp"};
    // The finished picture would take 1 MiB, but nine times that is written. The row passes only
    // if the bytes written are counted, not the size of the result.
    QTest::newRow("a picture written over itself past the budget")
        << Payload::WrittenOverItself << QString() << QList<SampleFile>()
        << QByteArray("refusing 1.bmp: the pictures would take more than " + QByteArray::number(kBudget) + " bytes")
        << QStringList();
    QTest::newRow("exactly the budget") << Payload::ExactlyTheBudget << QString() << QList<SampleFile>()
                                        << QByteArray() << QStringList{"1.bmp", "ugol.ico"};
}

void TestExtract::failsSafely()
{
    QFETCH(Payload, payload);
    QFETCH(QString, tmpfs);
    QFETCH(QList<SampleFile>, leftovers);
    QFETCH(QByteArray, error);
    QFETCH(QStringList, unpacked);
    // Only the rows with a tmpfs need root; the budget rows run for any user.
    if (!tmpfs.isEmpty() && ::geteuid() != 0)
        QSKIP("a full disk is made with a tmpfs, and mounting one needs root: run the test as root");

    // The list serves twice: as the source of the hand-made payloads and as the reference for what
    // was unpacked.
    const QList<SampleFile> files = filesOf(payload);
    QString package = QStringLiteral("Data.qlx");
    if (payload == Payload::WrittenOverItself) {
        package = packRaw(overwrittenPayload("1.bmp", kOverwrittenSize, kOverwrites));
    } else if (payload != Payload::Samples) {
        QList<HandMadeEntry> entries;
        for (const SampleFile &file : files)
            entries.append({file.name.toUtf8(), AE_IFREG, {}, file.contents});
        package = packRaw(handMadePayload(entries));
    }
    const QString folder = freshFolder();
    // The mount has to be in place before the leftovers are written, so that they take up its
    // space, and it lasts until the function returns, so that the checks below still see its
    // files.
    const ScratchMount mount(m_workspace.path(folder + "/data"), tmpfs);
    // Even root may be forbidden to mount, in a container for instance. That skips the row, while
    // any other error fails it.
    if (mount.error() == EPERM)
        QSKIP("not allowed to mount a tmpfs here (root without CAP_SYS_ADMIN?)");
    QVERIFY2(mount.error() == 0, std::strerror(mount.error()));
    for (const SampleFile &leftover : leftovers)
        m_workspace.writeFile(folder + "/data/" + leftover.name, leftover.contents);

    const ToolRun run = m_workspace.runPackage(package, folder, {"-y"});
    QVERIFY(run.finished);
    if (error.isEmpty()) {
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
    } else {
        QCOMPARE_NE(run.exitCode, 0);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(error), run.err.constData());
    }

    QStringList expected{"Data.exe", "data/"};
    for (const QString &name : unpacked)
        expected.append("data/" + name);
    expected.sort();
    // Pictures missing from `unpacked` must be absent altogether, and so must temporary files and,
    // in the failing rows, the mark.
    QCOMPARE(m_workspace.tree(folder), expected);
    for (const SampleFile &file : files) {
        if (unpacked.contains(file.name))
            QVERIFY2(m_workspace.readFile(folder + "/data/" + file.name) == file.contents, qPrintable(file.name));
    }
}

// The stub is the first thing to run and must run anywhere: no loader, no
// shared library, whatever is installed.
void TestExtract::standsOnItsOwn()
{
    QFile stub(PackageWorkspace::stubPath());
    QVERIFY(stub.open(QIODevice::ReadOnly));
    const QByteArray elf = stub.readAll();
    // Makes sure that a whole header is there before it is copied out.
    QVERIFY(elf.size() >= qsizetype(sizeof(Elf64_Ehdr)));
    Elf64_Ehdr header;
    // The bytes are copied into a structure because the array's data need not be aligned for one.
    std::memcpy(&header, elf.constData(), sizeof header);
    QVERIFY(std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0);
    QCOMPARE(header.e_ident[EI_CLASS], ELFCLASS64);

    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        // Steps by the entry size the file states, as the ELF format requires, and not by the size
        // of the structure.
        const qsizetype at = qsizetype(header.e_phoff) + i * qsizetype(header.e_phentsize);
        QVERIFY(at + qsizetype(sizeof segment) <= elf.size());
        std::memcpy(&segment, elf.constData() + at, sizeof segment);
        QVERIFY2(segment.p_type != PT_INTERP, "the stub asks for a program loader");
        // A dynamic section alone is no failure, since a static position-independent program has
        // one too. Only a DT_NEEDED entry in it names a shared library.
        if (segment.p_type != PT_DYNAMIC)
            continue;
        QVERIFY(qsizetype(segment.p_offset + segment.p_filesz) <= elf.size());
        // The condition admits whole entries only, so a remainder at the end of the segment is not
        // read.
        for (Elf64_Xword offset = 0; offset + sizeof(Elf64_Dyn) <= segment.p_filesz; offset += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, elf.constData() + segment.p_offset + offset, sizeof entry);
            QVERIFY2(entry.d_tag != DT_NEEDED, "the stub needs a shared library");
        }
    }
}

void TestExtract::explainsItselfWithoutYes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("-h") << QStringList{"-h"} << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    // Asking for help is a success and gives 0; a call that is not understood, the empty one
    // included, gives 2.
    QTest::newRow("nothing") << QStringList() << 2;
    QTest::newRow("unknown option") << QStringList{"-x"} << 2;
    QTest::newRow("y without dash") << QStringList{"y"} << 2;
    QTest::newRow("-y twice") << QStringList{"-y", "-y"} << 2;
}

// Whatever the exit code, the explanation goes to stdout and nothing is unpacked: the folder holds
// only the copied package afterwards.
void TestExtract::explainsItselfWithoutYes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString folder = freshFolder();
    const ToolRun run = m_workspace.runPackage(QStringLiteral("Data.qlx"), folder, arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains("Zavirel data package"), run.out.constData());
    QVERIFY2(run.out.contains("Data.exe -y"), run.out.constData());
    QVERIFY2(run.out.contains("\"data\""), run.out.constData());
    QCOMPARE(m_workspace.tree(folder), QStringList{"Data.exe"});
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it is
// required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExtract)
#include "tst_extract.moc"
