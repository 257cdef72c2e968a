// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The picture decoders: bitmaps and icons against Qt's readers, the frame
// decoder against decoding each picture whole, and the sizes no picture of
// ours has.

#include "BmpDecoder.h"
#include "DataFolder.h"
#include "FileSystem.h"
#include "FrameDecoder.h"
#include "IcoDecoder.h"
#include "ImageDifference.h"
#include "PictureBox.h"

#include <QImageReader>
#include <QtTest>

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

// `count` copies of the codes.
QByteArray repeated(const QByteArray &codes, qsizetype count)
{
    QByteArray b(codes.size() * count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        std::memcpy(b.data() + i * codes.size(), codes.constData(), std::size_t(codes.size()));
    return b;
}

// A 3 x 2 run-length encoded picture whose bottom row opens with a run of
// colour 2 and then carries its column to within 127 of INT_MAX by
// `advance` (a run of 255, or a jump of 255 columns, repeated), and past it
// with `crossing`; a run of colour 3 and the end of the row follow, then a
// top row of colour 2. Some 16.8 MB of runs or 33.7 MB of jumps, below the
// picture box's read cap: built here rather than kept as a file. Decoded,
// the bottom row is (2, 1, 1) after runs of colour 1, (2, 0, 0) after jumps.
QByteArray pastIntMax(const QByteArray &advance, const QByteArray &crossing)
{
    const qsizetype steps = (qsizetype(INT_MAX) - 1) / 255;
    return bmp8(3, 2, 1, bytes({1, 2}) + repeated(advance, steps) + crossing + bytes({3, 3, 0, 0, 3, 2, 0, 1}));
}

// What a file's header fields are patched to, at their offsets.
QByteArray patched(QByteArray file, int at, const QByteArray &value)
{
    return file.replace(at, value.size(), value);
}

} // namespace

class DecodersTest : public QObject
{
    Q_OBJECT

private slots:
    void absurdPictureSizes_data();
    void absurdPictureSizes();
    void bitmaps_data();
    void bitmaps();
    void bitmapsLeftToQt_data();
    void bitmapsLeftToQt();
    void decoderMatchesQtOnThePictures();
    void iconDecoderMatchesQtOnTheIcons();
    void icons_data();
    void icons();
    void frameSequences_data();
    void frameSequences();
    void pictureBoxSequences_data() { frameSequences_data(); }
    void pictureBoxSequences();
};

void DecodersTest::absurdPictureSizes_data()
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

void DecodersTest::absurdPictureSizes()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);

    DataFolder folder;
    QVERIFY(writeFile("picture.bmp", file));
    PictureBox box;
    QCOMPARE(box.load(*FileSystem::system(), "picture.bmp"), loads);
    QCOMPARE(box.image().isNull(), !loads);
}

void DecodersTest::bitmaps_data()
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
    QTest::newRow("plain rows top-down")
        << bmp8(3, -2, 0, bytes({1, 2, 3, 0, 0, 1, 2, 0})) << int(R::Decoded) << QList<int>{1, 2, 3, 0, 1, 2};

    // The bounds every code is held to. The column stops at the row's end,
    // the row at the picture's: what lies past either is clipped, codes that
    // would write past the last row are damage.
    QTest::newRow("literal past the row end is clipped")
        << bmp8(3, 2, rle, bytes({0, 5, 1, 2, 3, 1, 2, 0, 0, 0, 3, 2, 0, 1})) << int(R::Decoded)
        << QList<int>{2, 2, 2, 1, 2, 3};
    QTest::newRow("jump past the right edge, then on to the next row")
        << bmp8(3, 2, rle, bytes({1, 1, 0, 2, 200, 0, 2, 3, 0, 0, 3, 2, 0, 1})) << int(R::Decoded)
        << QList<int>{2, 2, 2, 1, 0, 0};
    QTest::newRow("jump past the last row completes the picture")
        << bmp8(3, 2, rle, bytes({1, 1, 0, 2, 1, 9, 0, 0, 0, 1})) << int(R::Decoded)
        << QList<int>{0, 0, 0, 1, 0, 0};
    QTest::newRow("runs past INT_MAX columns are clipped")
        << pastIntMax(bytes({255, 1}), bytes({255, 1})) << int(R::Decoded) << QList<int>{2, 2, 2, 2, 1, 1};
    QTest::newRow("a literal past INT_MAX columns is clipped")
        << pastIntMax(bytes({255, 1}), bytes({0, 255}) + QByteArray(256, '\1')) << int(R::Decoded)
        << QList<int>{2, 2, 2, 2, 1, 1};
    QTest::newRow("jumps past INT_MAX columns are clipped")
        << pastIntMax(bytes({0, 2, 255, 0}), bytes({255, 1})) << int(R::Decoded) << QList<int>{2, 2, 2, 2, 0, 0};
    QTest::newRow("jump cut short") << bmp8(3, 2, rle, bytes({1, 1, 0, 2, 1})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("run past the last row")
        << bmp8(3, 2, rle, bytes({3, 1, 0, 0, 3, 2, 0, 0, 3, 3, 0, 1})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("literal past the last row")
        << bmp8(3, 1, rle, bytes({3, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1})) << int(R::Damaged) << QList<int>{};
    QTest::newRow("run-length encoded rows top-down")
        << bmp8(3, -2, rle, bytes({3, 1, 0, 0, 3, 2, 0, 1})) << int(R::Damaged) << QList<int>{};

    // ... and every header field against the file. Offsets: 10 the pixels,
    // 14 the header's size, 18 width, 22 height, 26 planes, 46 colours.
    const QByteArray small = bmp8(3, 2, rle, bytes({3, 1, 0, 0, 3, 2, 0, 1}));
    QTest::newRow("header past the file") << patched(small, 14, le32(4000)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("palette past the file") << patched(small, 46, le32(200)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("more than 256 colours") << patched(small, 46, le32(257)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("pixels past the file") << patched(small, 10, le32(100000)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("pixels inside the palette") << patched(small, 10, le32(60)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("two planes") << patched(small, 26, le16(2)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("no width") << patched(small, 18, le32(0)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("negative width") << patched(small, 18, le32(quint32(-3))) << int(R::Damaged) << QList<int>{};
    QTest::newRow("no height") << patched(small, 22, le32(0)) << int(R::Damaged) << QList<int>{};
    QTest::newRow("height INT_MIN")
        << patched(bmp8(3, 2, 0, bytes({1, 2, 3, 0, 0, 1, 2, 0})), 22, le32(0x80000000u)) << int(R::Damaged)
        << QList<int>{};
}

void DecodersTest::bitmaps()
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

namespace {

// A BMP of the given depth with a BITMAPINFOHEADER, `colours` palette entries
// and `pixels` after them; the pixel offset points right past the palette.
QByteArray bmpOfDepth(int width, int height, quint16 bits, quint32 colours, const QByteArray &pixels,
                      quint32 compression = 0)
{
    const QByteArray palette(int(colours) * 4, '\x40');
    const quint32 offset = 14 + 40 + quint32(palette.size());
    const QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(bits)
                            + le32(compression) + le32(quint32(pixels.size())) + le32(2835) + le32(2835)
                            + le32(colours) + le32(0);
    return "BM" + le32(offset + quint32(pixels.size())) + le32(0) + le32(offset) + info + palette + pixels;
}

} // namespace

// What Qt's reader decodes must lie inside the file as well: it would paint
// what is missing black.
void DecodersTest::bitmapsLeftToQt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");

    // 2 x 2 at 24 bits: rows of six bytes padded to eight.
    const QByteArray rows24(16, '\x7f');
    const QByteArray good24 = bmpOfDepth(2, 2, 24, 0, rows24);
    QTest::newRow("24 bits") << good24 << true;
    QTest::newRow("24 bits, the last row without its padding") << good24.chopped(2) << true;
    QTest::newRow("24 bits, pixels past the file") << patched(good24, 10, le32(100000)) << false;
    QTest::newRow("24 bits, pixels right at the file's end") << patched(good24, 10, le32(quint32(good24.size())))
                                                             << false;
    QTest::newRow("24 bits, pixels inside the header") << patched(good24, 10, le32(20)) << false;
    QTest::newRow("24 bits, rows cut short") << good24.chopped(3) << false;
    QTest::newRow("24 bits, header past the file") << patched(good24, 14, le32(4000)) << false;
    QTest::newRow("24 bits, taller than the rows there")
        << patched(good24, 22, le32(3)) << false;
    QTest::newRow("24 bits, top-down") << patched(good24, 22, le32(quint32(-2))) << true;
    // 16 bits with colour masks after the header.
    const QByteArray masks = le32(0xf800) + le32(0x07e0) + le32(0x001f);
    const QByteArray good16 = patched(bmpOfDepth(2, 2, 16, 0, masks + QByteArray(8, '\x11'), 3), 10, le32(66));
    QTest::newRow("16 bits with colour masks") << good16 << true;
    QTest::newRow("16 bits, masks past the file") << good16.left(14 + 40 + 6) << false;
    // 4 bits: a palette of 16 unless the header says fewer.
    const QByteArray good4 = bmpOfDepth(3, 2, 4, 16, QByteArray(8, '\x12'));
    QTest::newRow("4 bits") << good4 << true;
    QTest::newRow("4 bits, palette past the file") << patched(good4, 46, le32(0)).left(14 + 40 + 40) << false;
    QTest::newRow("4 bits, more colours than the depth holds") << patched(good4, 46, le32(17)) << false;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a, and some more bytes besides") << false;
}

void DecodersTest::bitmapsLeftToQt()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);

    const auto data = reinterpret_cast<const unsigned char *>(file.constData());
    QImage image;
    QVERIFY(BmpDecoder::decode8Bit(data, std::size_t(file.size()), image, PictureBox::kLargestPicture)
            != BmpDecoder::Result::Decoded);
    DataFolder folder;
    QVERIFY(writeFile("picture.bmp", file));
    PictureBox box;
    QCOMPARE(box.load(*FileSystem::system(), "picture.bmp"), loads);
}

void DecodersTest::decoderMatchesQtOnThePictures()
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

void DecodersTest::iconDecoderMatchesQtOnTheIcons()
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

void DecodersTest::icons_data()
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
    // The directory gives the picture its header and half of its colours.
    QTest::newRow("colour data shorter than the picture")
        << ico(32, 255).replace(14, 4, le32(40 + 8)) << int(R::Damaged) << false;
    QTest::newRow("no pictures") << le16(0) + le16(1) + le16(0) + QByteArray(40, '\0') << int(R::Damaged) << false;
    QTest::newRow("wider than any picture of ours") << ico(32, 255, 2100) << int(R::Damaged) << false;
    // Each field of the directory and the picture's header against the file.
    // Offsets: 4 the directory's length, 14 the picture's bytes, 22 its header's size, 30 its height.
    QTest::newRow("directory longer than the file")
        << ico(32, 255).replace(4, 2, le16(9)) << int(R::Damaged) << false;
    QTest::newRow("picture's bytes past the file")
        << ico(32, 255).replace(14, 4, le32(4000)) << int(R::Damaged) << false;
    QTest::newRow("header larger than the picture")
        << ico(32, 255).replace(22, 4, le32(500)) << int(R::Damaged) << false;
    QTest::newRow("odd height") << ico(32, 255).replace(30, 4, le32(5)) << int(R::Damaged) << false;
    QTest::newRow("no height") << ico(32, 255).replace(30, 4, le32(0)) << int(R::Damaged) << false;
}

void DecodersTest::icons()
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
// file cut short, or one of the small pictures below.
QByteArray sequencePicture(const QString &name)
{
    if (name == QLatin1String("small runs"))
        return bmp8(3, 2, 1, bytes({3, 1, 0, 0, 2, 2, 1, 3, 0, 1}));
    if (name == QLatin1String("small delta"))
        return bmp8(3, 2, 1, bytes({1, 1, 0, 2, 1, 1, 1, 2, 0, 1}));
    if (name == QLatin1String("small plain"))
        return bmp8(3, 2, 0, bytes({1, 2, 3, 0, 0, 1, 2, 0}));
    // The bottom row opens as the rows past INT_MAX below do, and ends in colour 0.
    if (name == QLatin1String("small open end"))
        return bmp8(3, 2, 1, bytes({1, 2, 0, 0, 3, 2, 0, 1}));
    if (name == QLatin1String("runs past INT_MAX"))
        return pastIntMax(bytes({255, 1}), bytes({255, 1}));
    if (name == QLatin1String("literal past INT_MAX"))
        return pastIntMax(bytes({255, 1}), bytes({0, 255}) + QByteArray(256, '\1'));
    if (name == QLatin1String("jumps past INT_MAX"))
        return pastIntMax(bytes({0, 2, 255, 0}), bytes({255, 1}));
    // Three 8 x 3 pictures whose rows begin with runs of one colour and of
    // another length, or with a literal, run past the row, end uncovered or
    // with colour 0 written out, or stop at an early end of the picture.
    if (name == QLatin1String("rows a"))
        return bmp8(8, 3, 1, bytes({3, 1, 5, 2, 0, 0, 2, 1, 0, 3, 2, 3, 2, 0, 3, 1, 0, 0, 4, 3, 0, 0, 0, 1}));
    if (name == QLatin1String("rows b"))
        return bmp8(8, 3, 1, bytes({4, 1, 4, 2, 0, 0, 0, 3, 1, 1, 2, 0, 2, 3, 3, 1, 0, 0, 4, 3, 9, 0, 0, 0, 0, 1}));
    if (name == QLatin1String("rows c"))
        return bmp8(8, 3, 1, bytes({3, 1, 0, 0, 2, 1, 0, 3, 2, 3, 2, 0, 3, 1, 0, 0, 0, 1}));
    // Two 5 x 1 pictures whose row opens with a literal of other indices and
    // ends in the same run.
    if (name == QLatin1String("lit a"))
        return bmp8(5, 1, 1, bytes({0, 3, 1, 2, 3, 0, 2, 1, 0, 1}));
    if (name == QLatin1String("lit b"))
        return bmp8(5, 1, 1, bytes({0, 3, 3, 2, 1, 0, 2, 1, 0, 1}));
    QFile file(QDir(picturesDirectory()).filePath(name.section(':', 0, 0)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    return name.endsWith(QLatin1String(":cut")) ? bytes.left(bytes.size() / 2) : bytes;
}

} // namespace

void DecodersTest::frameSequences_data()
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
    QTest::newRow("rows opening with literals") << QStringList{"lit a", "lit b", "lit a"};
    QTest::newRow("jumps and plain rows, decoded whole")
        << QStringList{"small runs", "small delta", "small runs", "small plain", "small runs"};
    // Rows whose codes run on past INT_MAX columns: clipped as the full decoder clips them.
    QTest::newRow("runs past INT_MAX columns, in place")
        << QStringList{"small open end", "runs past INT_MAX", "small open end"};
    QTest::newRow("a literal past INT_MAX columns, in place")
        << QStringList{"small open end", "literal past INT_MAX", "small open end"};
    QTest::newRow("jumps past INT_MAX columns, decoded whole")
        << QStringList{"small open end", "jumps past INT_MAX", "small open end"};
}

// Whatever the order, the picture decoded in place is the picture decoded
// whole, and every pixel that changed lies in the rectangle reported.
void DecodersTest::frameSequences()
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
            QVERIFY2(changed.contains(imageDifference(before, whole)) || imageDifference(before, whole).isNull(),
                     qPrintable(name));
        else
            QCOMPARE(changed, whole.rect());
        before = decoder.image().copy();
    }
}

// A picture box shows what the file holds now, whatever it showed before
// under the same name: the picture it opened with, which it keeps decoded,
// too.
void DecodersTest::pictureBoxSequences()
{
    QFETCH(QStringList, pictures);

    DataFolder folder;
    PictureBox box;
    QImage before;
    for (const QString &name : pictures) {
        const QByteArray bytes = sequencePicture(name);
        QImage whole;
        const bool decodes = BmpDecoder::decode8Bit(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                    std::size_t(bytes.size()), whole, PictureBox::kLargestPicture)
            == BmpDecoder::Result::Decoded;
        QVERIFY(writeFile("picture.bmp", bytes));
        QCOMPARE(box.load(*FileSystem::system(), "picture.bmp"), decodes);
        QVERIFY2(box.image() == (decodes ? whole : before), qPrintable(name));
        before = box.image().copy();
    }
}

QTEST_MAIN(DecodersTest)
#include "tst_decoders.moc"
