// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The picture control on screens of different pixel densities: which file
// (or which picture of an icon file) it reads, and how it scales. Run once
// per scale factor, set from outside (QT_SCALE_FACTOR).

#include "DataFolder.h"
#include "DataPaths.h"
#include "TestServices.h"
#include "PictureBox.h"

#include <QPainter>
#include <QtTest>

namespace {

// The scale factor this run was started with.
qreal screenRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// An 8-bit picture of one-pixel stripes, black and white, with a white
// border column every eighth: nearest-neighbour scaling shows it at once.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y / 4) % 2 == 0 || x % 8 == 7 ? 1 : 0);
    return image;
}

QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A 32-bit icon file holding a square picture of each size, in that order.
QByteArray icon(const QList<int> &sizes)
{
    const auto le16 = [](int v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff); };
    const auto le32 = [&le16](quint32 v) { return le16(int(v & 0xffff)) + le16(int(v >> 16)); };
    QByteArray directory = le16(0) + le16(1) + le16(int(sizes.size()));
    QByteArray pictures;
    const quint32 start = quint32(6 + 16 * sizes.size());
    for (const int size : sizes) {
        QByteArray dib = le32(40) + le32(quint32(size)) + le32(quint32(2 * size)) + le16(1) + le16(32)
                         + le32(0) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0);
        for (int i = 0; i < size * size; ++i)
            dib += QByteArray("\x40\x60\x80\xff", 4);
        dib += QByteArray(((size + 31) / 32) * 4 * size, '\0');
        directory += char(size) + QByteArray(1, char(size)) + QByteArray(2, '\0') + le16(1) + le16(32)
                     + le32(quint32(dib.size())) + le32(start + quint32(pictures.size()));
        pictures += dib;
    }
    return directory + pictures;
}

// The largest difference of a colour channel between the two pictures, over
// the part they share; 256 when they are not the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return largest;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheFileForTheScreen_data();
    void readsTheFileForTheScreen();
    void iconPictureForTheScreen_data();
    void iconPictureForTheScreen();
    void smoothAtFractionalRatios_data();
    void smoothAtFractionalRatios();
};

void PicturesTest::initTestCase()
{
    // Otherwise every row below would pass at a ratio of 1.
    PictureBox box;
    QCOMPARE(box.devicePixelRatioF(), screenRatio());
}

void PicturesTest::readsTheFileForTheScreen_data()
{
    QTest::addColumn<QStringList>("files"); // "name" or "name:damaged"
    QTest::addColumn<QStringList>("belowOneAndAHalf"); // what it opens at ratios below 1.5
    QTest::addColumn<QStringList>("fromOneAndAHalf");  // ... and from 1.5 on
    QTest::addColumn<qreal>("scaleFromOneAndAHalf");   // the scale of the picture shown there

    QTest::newRow("a picture with its copy at twice the resolution")
        << QStringList{"p.bmp", "p@2x.bmp"} << QStringList{"data\\p.bmp"} << QStringList{"data\\p@2x.bmp"} << 2.0;
    QTest::newRow("a picture alone")
        << QStringList{"p.bmp"} << QStringList{"data\\p.bmp"} << QStringList{"data\\p.bmp"} << 1.0;
    QTest::newRow("a copy that is no picture")
        << QStringList{"p.bmp", "p@2x.bmp:damaged"} << QStringList{"data\\p.bmp"}
        << QStringList{"data\\p@2x.bmp", "data\\p.bmp"} << 1.0;
}

// Every load reads its file afresh: the choice is made, and shows, each time.
void PicturesTest::readsTheFileForTheScreen()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, belowOneAndAHalf);
    QFETCH(QStringList, fromOneAndAHalf);
    QFETCH(qreal, scaleFromOneAndAHalf);

    DataFolder folder;
    QDir(folder.path()).mkpath("data");
    for (const QString &file : files) {
        const QString name = file.section(':', 0, 0);
        const QImage picture = stripes(name.contains('@') ? 80 : 40, name.contains('@') ? 60 : 30);
        folder.writeFile("data/" + name, file.endsWith(":damaged") ? QByteArray("BM, but no picture") : bmp(picture));
    }
    const bool larger = screenRatio() >= 1.5;
    const QStringList expected = larger ? fromOneAndAHalf : belowOneAndAHalf;

    TestFileSystem system;
    PictureBox box;
    box.setDoubleSizeName(DataPaths::doubleSize);
    for (int load = 0; load < 2; ++load) {
        system.opened.clear();
        QVERIFY(box.load(system, "data\\p.bmp"));
        QCOMPARE(system.opened, expected);
        QCOMPARE(box.pictureScale(), larger ? scaleFromOneAndAHalf : 1.0);
        QCOMPARE(box.pictureSize(), QSize(40, 30));
    }
}

void PicturesTest::iconPictureForTheScreen_data()
{
    QTest::addColumn<QList<int>>("sizes"); // the square pictures of the file
    QTest::addColumn<QList<int>>("shown"); // the one shown at ratios 1, 1.5 and 2

    QTest::newRow("16 to 64") << QList<int>{16, 24, 32, 48, 64} << QList<int>{32, 48, 64};
    QTest::newRow("largest first") << QList<int>{64, 48, 32, 16} << QList<int>{32, 48, 64};
    QTest::newRow("none larger than the box") << QList<int>{16, 32} << QList<int>{32, 32, 32};
    QTest::newRow("none as large as the box") << QList<int>{16, 24} << QList<int>{24, 24, 24};
}

// In a 32 x 32 box the icon takes 32 x 32 of the layout's pixels, whatever
// picture of its file gives them their device pixels.
void PicturesTest::iconPictureForTheScreen()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, shown);

    const int column = screenRatio() >= 2 ? 2 : screenRatio() >= 1.5 ? 1 : 0;
    DataFolder folder;
    folder.writeFile("icon.ico", icon(sizes));
    TestFileSystem system;
    PictureBox box;
    box.resize(32, 32);
    QVERIFY(box.load(system, "icon.ico"));
    QCOMPARE(box.image().width(), shown[column]);
    const int own = shown[0];
    QCOMPARE(box.pictureSize(), QSize(own, own));
}

void PicturesTest::smoothAtFractionalRatios_data()
{
    QTest::addColumn<QStringList>("files"); // from the build's pictures, or "stripes"
    QTest::addColumn<QString>("shownFile");

    QTest::newRow("stripes, alone") << QStringList{"stripes.bmp"} << QString("stripes.bmp");
    QTest::newRow("stripes and their copy") << QStringList{"stripes.bmp", "stripes@2x.bmp"}
                                            << QString("stripes@2x.bmp");
    QTest::newRow("a frame and its copy") << QStringList{"Kadr7.bmp", "Kadr7@2x.bmp"} << QString("Kadr7@2x.bmp");
}

// Against the picture it shows, scaled smoothly to the device's pixels (the
// picture alone: the one of the layout's size): nearest-neighbour scaling
// leaves steps that differ from that by far more than rounding does.
void PicturesTest::smoothAtFractionalRatios()
{
    QFETCH(QStringList, files);
    QFETCH(QString, shownFile);

    const qreal ratio = screenRatio();
    if (ratio == std::floor(ratio))
        QSKIP("whole ratios show pictures one to one or doubled");

    DataFolder folder;
    QDir(folder.path()).mkpath("data");
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String("stripes")))
            folder.writeFile("data/" + file, bmp(file.contains('@') ? stripes(80, 60) : stripes(40, 30)));
        else
            QVERIFY(QFile::copy(QDir(picturesDirectory()).filePath(file), folder.filePath("data/" + file)));
    }
    TestFileSystem system;
    PictureBox box;
    box.setDoubleSizeName(DataPaths::doubleSize);
    QVERIFY(box.load(system, "data\\" + files.first()));
    box.resize(box.pictureSize());

    const QImage picture = QImage(folder.filePath("data/" + shownFile)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const QImage grabbed = box.grab().toImage();
    QImage smooth(grabbed.size(), QImage::Format_RGB32);
    smooth.fill(Qt::black);
    QPainter painter(&smooth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(box.pictureSize()) * ratio), picture);
    painter.end();
    // Whole device pixels only: the last row or column may be covered in part.
    const QRect whole(QPoint(0, 0), (QSizeF(box.pictureSize()) * ratio).toSize() - QSize(1, 1));
    const QImage shown = grabbed.copy(whole);
    smooth = smooth.copy(whole);
    const int difference = largestDifference(shown, smooth);
    qInfo("largest difference from a smooth scale: %d", difference);
    QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
