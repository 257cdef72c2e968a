// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ColorQuantizer.h"
#include "IcoWriter.h"
#include "Rle8BmpWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <QTest>

#include <functional>

namespace {

// Builds an Indexed8 picture whose pixel values come from the callback. Callers must return
// indices below colors, which may be at most 256. Red equals the entry's number, so no two table
// entries are alike and a swapped entry shows up in a comparison.
QImage indexedImage(int width, int height, int colors, const std::function<int(int, int)> &index)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colors; ++i)
        table.append(qRgb(i, (i * 7) % 256, 255 - i));
    // The table has to be in place before the pixels: setPixel refuses an index that the colour
    // table doesn't hold.
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint(index(x, y)));
    }
    return image;
}

quint32 le32(const QByteArray &data, int offset)
{
    // qFromLittleEndian accepts an unaligned address, which matters because BMP fields sit at
    // offsets such as 2 and 10.
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 le16(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// Walks the RLE8 stream the strict way other readers do (QImage forgives a
// lot): every row exactly `width` pixels then end-of-line, then end-of-bitmap
// with nothing after it. Returns an empty string when the stream is sound.
QString checkStream(const QByteArray &stream, int width, int height)
{
    int pos = 0;
    const auto byte = [&](int at) { return quint8(stream.at(at)); };
    for (int row = 0; row < height; ++row) {
        int x = 0;
        for (;;) {
            if (pos + 2 > stream.size())
                return QStringLiteral("stream ends inside row %1").arg(row);
            const int count = byte(pos);
            const int value = byte(pos + 1);
            pos += 2;
            // A non-zero first byte is an encoded run: count pixels of the one index in value.
            // After a zero, the second byte decides: 0 ends the row, 1 and 2 are escapes refused
            // here, and 3 or more starts a literal run.
            if (count > 0) {
                x += count;
            } else if (value == 0) {
                break;
            } else if (value < 3) {
                return QStringLiteral("escape %1 in row %2").arg(value).arg(row);
            } else {
                x += value;
                // Literal pixels are padded to an even byte count, so 3 pixels take 4 bytes. If
                // this steps past the end of the stream, the size test at the top of the loop
                // reports it on the next pass.
                pos += value + (value % 2);
            }
            if (x > width)
                return QStringLiteral("row %1 runs past the width").arg(row);
        }
        if (x != width)
            return QStringLiteral("row %1 has %2 pixels").arg(row).arg(x);
    }
    // The size is compared first, so both byte reads stay inside the stream.
    if (pos + 2 != stream.size() || byte(pos) != 0 || byte(pos + 1) != 1)
        return QStringLiteral("no end-of-bitmap right after the last row");
    return {};
}

} // namespace

// Qt Test runs rle8RoundTrip_data first and then calls rle8RoundTrip once for each row it added;
// the other slots run once.
class ImageWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void rle8RoundTrip_data();
    void rle8RoundTrip();
    void rle8RejectsNonIndexed();
    void icoRoundTrip();
    void quantizerKeepsFewColoursExactly();
    void quantizerApproximatesManyColours();
};

void ImageWriterTest::rle8RoundTrip_data()
{
    QTest::addColumn<QImage>("image");

    QTest::newRow("one colour") << indexedImage(16, 8, 4, [](int, int) { return 3; });
    QTest::newRow("single pixel") << indexedImage(1, 1, 1, [](int, int) { return 0; });
    // Rows 0 and 2 are 600 equal pixels, which need at least three runs (255 + 255 + 90) as a
    // count is one byte. Row 1 changes from index 1 to 2 at x = 300.
    QTest::newRow("runs longer than 255")
        << indexedImage(600, 3, 3, [](int x, int y) { return y == 1 && x >= 300 ? 2 : y % 2; });
    // No two neighbours match. Stored as one literal run, the 7 pixels need a padding byte.
    QTest::newRow("alternating, odd width 7")
        << indexedImage(7, 2, 2, [](int x, int y) { return (x + y) % 2; });
    // One more than two pixels over the largest count: a literal run of 255 leaves 2 pixels, which
    // can't be literal because 0 1 and 0 2 are escapes.
    QTest::newRow("alternating, 257 wide")
        << indexedImage(257, 3, 2, [](int x, int y) { return (x + y) % 2; });
    // Row y repeats each index y + 1 times: single pixels in row 0, pairs in row 1, up to fours in
    // row 3.
    QTest::newRow("pairs and single pixels")
        << indexedImage(23, 4, 5, [](int x, int y) { return (x / (y + 1)) % 5; });
    QTest::newRow("width not a multiple of 4")
        << indexedImage(5, 5, 9, [](int x, int y) { return (x * 3 + y * 5) % 9; });
    QTest::newRow("one pixel wide") << indexedImage(1, 40, 6, [](int, int y) { return (y / 3) % 6; });
    // Uses every index a byte can hold, rising in even rows and falling in odd ones.
    QTest::newRow("256 colours")
        << indexedImage(256, 4, 256, [](int x, int y) { return y % 2 ? 255 - x : x; });

    // Mixed runs of every length from 1 to 9, as anti-aliased edges make them.
    QRandomGenerator random(20240611);
    QImage mixed = indexedImage(501, 60, 12, [](int, int) { return 0; });
    for (int y = 0; y < mixed.height(); ++y) {
        // The inner loop advances x, and the last run is cut at the right edge. Two draws in a row
        // may pick the same index, so a run can also come out longer than 9.
        for (int x = 0; x < mixed.width();) {
            const int length = random.bounded(1, 10);
            const uint value = uint(random.bounded(12));
            for (int i = 0; i < length && x < mixed.width(); ++i, ++x)
                mixed.setPixel(x, y, value);
        }
    }
    QTest::newRow("mixed runs") << mixed;
}

// Checks the headers first, then the raw stream, and only then what Qt decodes, so a failure
// points at the layer that broke.
void ImageWriterTest::rle8RoundTrip()
{
    QFETCH(QImage, image);

    const QByteArray bmp = Rle8BmpWriter::encode(image);
    QVERIFY(!bmp.isEmpty());

    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(le32(bmp, 2), quint32(bmp.size()));
    // Pixel data follows the 14-byte file header, the 40-byte info header and 4 bytes per colour:
    // with 4 colours it starts at 70.
    const quint32 dataOffset = le32(bmp, 10);
    QCOMPARE(le32(bmp, 14), 40u);
    QCOMPARE(qint32(le32(bmp, 18)), image.width());
    QCOMPARE(qint32(le32(bmp, 22)), image.height()); // positive: bottom-up
    QCOMPARE(le16(bmp, 28), quint16(8));
    QCOMPARE(le32(bmp, 30), 1u); // BI_RLE8
    QCOMPARE(le32(bmp, 46), quint32(image.colorCount()));
    QCOMPARE(dataOffset, quint32(14 + 40 + 4 * image.colorCount()));
    QCOMPARE(le32(bmp, 34), quint32(bmp.size()) - dataOffset);
    const QString streamFault = checkStream(bmp.mid(int(dataOffset)), image.width(), image.height());
    QVERIFY2(streamFault.isEmpty(), qPrintable(streamFault));

    const QImage decoded = QImage::fromData(bmp, "BMP");
    QCOMPARE(decoded.format(), QImage::Format_Indexed8);
    QCOMPARE(decoded.size(), image.size());
    QCOMPARE(decoded.colorTable(), image.colorTable());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares indices rather than colours, and names the first pixel that differs.
            if (decoded.pixelIndex(x, y) != image.pixelIndex(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) reads %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(decoded.pixelIndex(x, y))
                                     .arg(image.pixelIndex(x, y))));
            }
        }
    }
}

void ImageWriterTest::rle8RejectsNonIndexed()
{
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    QVERIFY(Rle8BmpWriter::encode(rgb).isEmpty());

    // Every index starts out valid, so the single bad one written below is the reason for the
    // refusal. It goes in through scanLine because setPixel would reject it.
    QImage outOfTable = indexedImage(4, 1, 2, [](int, int) { return 0; });
    outOfTable.scanLine(0)[2] = 5; // index past the two-entry table
    QVERIFY(Rle8BmpWriter::encode(outOfTable).isEmpty());
}

void ImageWriterTest::icoRoundTrip()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Three vertical bands: columns 0 to 7 are transparent, 8 to 15 half transparent and
            // the rest opaque.
            const int alpha = x < 8 ? 0 : (x < 16 ? 128 : 255);
            icon.setPixel(x, y, qRgba(x * 8, y * 8, 200, alpha));
        }
    }

    const QImage smaller = icon.scaled(16, 16);

    const QByteArray ico = IcoWriter::encode({icon, smaller});
    QBuffer buffer;
    buffer.setData(ico);
    QImageReader reader(&buffer, "ICO");
    QCOMPARE(reader.imageCount(), 2);
    const QList<QImage> pictures{icon, smaller};
    for (int index = 0; index < pictures.size(); ++index) {
        const QImage &picture = pictures[index];
        QVERIFY(reader.jumpToImage(index));
        const QImage decoded = reader.read();
        QCOMPARE(decoded.size(), picture.size());
        // Premultiplying turns fully transparent pixels into zero, so the colour stored beneath
        // them doesn't affect the comparison.
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Readers that ignore alpha use the AND mask: set exactly where transparent.
    const int maskOffset = 6 + 2 * 16 + 40 + 32 * 32 * 4;
    // The offset skips the 6-byte header, two 16-byte directory entries, the 40-byte info header
    // and 4096 bytes of pixels: 4174. A mask row is 32 bits, or 4 bytes. Its first byte covers the
    // transparent columns, its second the half transparent ones, which must stay unset. All rows
    // have the same alpha, so their storage order doesn't matter.
    for (int row = 0; row < 32; ++row) {
        QCOMPARE(quint8(ico.at(maskOffset + row * 4)), quint8(0xff));
        QCOMPARE(quint8(ico.at(maskOffset + row * 4 + 1)), quint8(0x00));
    }
}

void ImageWriterTest::quantizerKeepsFewColoursExactly()
{
    // Red and green alone identify x and y, and neither overflows (at most 234 and 200), so the 40
    // x 5 pixels have 200 different colours. That fits a 256-entry palette, and the result must
    // match exactly.
    QImage image(40, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 50, (x * y) % 256));
    }
    ColorQuantizer quantizer;
    quantizer.addImage(image);
    QCOMPARE(quantizer.distinctColors(), 200);
    const QImage indexed = ColorQuantizer::toIndexed(image, quantizer.buildPalette());
    QCOMPARE(indexed.colorCount(), 200);
    QCOMPARE(indexed.convertToFormat(QImage::Format_RGB32), image);
}

void ImageWriterTest::quantizerApproximatesManyColours()
{
    // 4096 colours on a smooth surface; 256 entries cover it to a few levels.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    }
    ColorQuantizer quantizer;
    quantizer.addImage(image);
    const QList<QRgb> palette = quantizer.buildPalette();
    QVERIFY(palette.size() <= 256);
    // A lower bound as well, so that a palette leaving much of its room unused fails.
    QVERIFY(palette.size() > 200);

    const QImage mapped = ColorQuantizer::toIndexed(image, palette).convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = mapped.pixel(x, y);
            // Blue is 128 throughout and isn't measured. Red and green move in steps of 4, so the
            // limit of 12 is three steps.
            worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))));
        }
    }
    QVERIFY2(worst <= 12, qPrintable(QStringLiteral("worst channel error %1").arg(worst)));
}

QTEST_MAIN(ImageWriterTest)
#include "tst_imagewriter.moc"
