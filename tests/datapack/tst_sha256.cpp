// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The SHA-256 that stub and packer share.

#include "sha256.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

// Hashes the message in pieces of chunk bytes on the given engine. chunk must be above zero or the
// loop would never advance; an empty message goes straight from init to final.
QByteArray digestOf(const QByteArray &message, qsizetype chunk, zv_sha256_engine engine)
{
    zv_sha256 ctx;
    zv_sha256_init(&ctx);
    // Has to follow zv_sha256_init, which makes its own choice of engine. Callers check first that
    // the processor has this one.
    ctx.engine = engine;
    // The last piece may be shorter: 1000 bytes by 64 gives 15 full pieces and one of 40.
    for (qsizetype at = 0; at < message.size(); at += chunk)
        zv_sha256_update(&ctx, message.constData() + at, size_t(qMin(chunk, message.size() - at)));
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_final(&ctx, digest);
    return QByteArray(reinterpret_cast<const char *>(digest), sizeof digest);
}

// Every row runs on the plain C block function and on the processor's SHA
// extensions, whichever this machine has.
const struct
{
    const char *name;
    zv_sha256_engine engine;
} kEngines[] = {{"C", ZV_SHA256_PORTABLE}, {"x86 SHA", ZV_SHA256_X86_SHA}};

} // namespace

// Lets the enum travel through QFETCH as a test column. The macro must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(zv_sha256_engine)

class TestSha256 : public QObject
{
    Q_OBJECT

private slots:
    void picksAnEngineTheProcessorHas();
    void matchesPublishedVectors_data();
    void matchesPublishedVectors();
    void matchesAnyWayOfFeeding_data();
    void matchesAnyWayOfFeeding();
};

void TestSha256::picksAnEngineTheProcessorHas()
{
    zv_sha256 ctx;
    zv_sha256_init(&ctx);
    QVERIFY(zv_sha256_engine_available(ctx.engine));
    // Holds in both directions: init picks the SHA extensions exactly when they are available.
    QCOMPARE(ctx.engine == ZV_SHA256_X86_SHA, bool(zv_sha256_engine_available(ZV_SHA256_X86_SHA)));
}

void TestSha256::matchesPublishedVectors_data()
{
    QTest::addColumn<zv_sha256_engine>("engine");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("hex");
    for (const auto &engine : kEngines) {
        QTest::addRow("%s: empty", engine.name)
            << engine.engine << QByteArray()
            << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::addRow("%s: abc", engine.name)
            << engine.engine << QByteArray("abc")
            << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // 56 bytes is the shortest message whose padding, a marker byte and an 8-byte length, no
        // longer fits in the same 64-byte block.
        QTest::addRow("%s: 448 bits", engine.name)
            << engine.engine << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        // Exactly 15625 blocks, so the padding fills a block of its own.
        QTest::addRow("%s: million a", engine.name)
            << engine.engine << QByteArray(1000000, 'a')
            << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
}

void TestSha256::matchesPublishedVectors()
{
    QFETCH(zv_sha256_engine, engine);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, hex);
    // Skips before hashing, since digestOf would force the engine regardless.
    if (!zv_sha256_engine_available(engine))
        QSKIP("this processor has no SHA extensions");
    const QByteArray digest = digestOf(message, qMax<qsizetype>(message.size(), 1), engine);
    char text[ZV_SHA256_HEX_SIZE];
    zv_sha256_hex(reinterpret_cast<const unsigned char *>(digest.constData()), text);
    // QByteArray(text) reads up to the terminating null, so this also relies on zv_sha256_hex
    // writing one.
    QCOMPARE(QByteArray(text), hex);
}

// Lengths around the padding edges (55/56 bytes) and the block size, fed whole
// and in pieces that straddle blocks, against Qt's SHA-256.
void TestSha256::matchesAnyWayOfFeeding_data()
{
    QTest::addColumn<zv_sha256_engine>("engine");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<qsizetype>("chunk");
    QByteArray bytes;
    // The cast keeps the low 8 bits. As 131 is odd, the values repeat only after 256 bytes, so
    // neighbouring blocks differ and a block hashed twice or out of turn would show.
    for (int i = 0; i < 1000; ++i)
        bytes.append(char(i * 131 + 7));
    for (const auto &engine : kEngines) {
        // 119 and 120 repeat the 55/56 edge one block later (64 + 55 = 119).
        for (const int length : {1, 55, 56, 57, 63, 64, 65, 119, 120, 1000}) {
            // With pieces of 7, nine reach byte 63 and the tenth crosses into the next block.
            // Pieces of 1000 feed every length whole.
            for (const int chunk : {1, 7, 64, 1000}) {
                QTest::addRow("%s: %d bytes by %d", engine.name, length, chunk)
                    << engine.engine << bytes.left(length) << qsizetype(chunk);
            }
        }
    }
}

void TestSha256::matchesAnyWayOfFeeding()
{
    QFETCH(zv_sha256_engine, engine);
    QFETCH(QByteArray, message);
    QFETCH(qsizetype, chunk);
    if (!zv_sha256_engine_available(engine))
        QSKIP("this processor has no SHA extensions");
    QCOMPARE(digestOf(message, chunk, engine), QCryptographicHash::hash(message, QCryptographicHash::Sha256));
}

QTEST_GUILESS_MAIN(TestSha256)
#include "tst_sha256.moc"
