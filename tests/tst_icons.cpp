// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The icons of the data package on the windows they are shown on: a light
// desktop palette and dark ones. Every stroke must hold the contrast the
// accessibility guidelines ask of graphics (3:1) against each window colour,
// at every size the icon file holds; a light rim that only shows on dark
// windows does not.

#include "DataFiles.h"
#include "DataFolder.h"

#include <QImageReader>
#include <QtTest>

namespace {

double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The contrast of two colours as the accessibility guidelines measure it (1 to 21).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class IconsTest : public QObject
{
    Q_OBJECT

private slots:
    void strokesStandOut_data();
    void strokesStandOut();
};

void IconsTest::strokesStandOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("window");

    // Fusion's light and dark window colours, and that of a darker scheme
    // (qt6ct's "darker").
    const struct {
        const char *name;
        QColor colour;
    } windows[] = {{"light #efefef", QColor(0xef, 0xef, 0xef)},
                   {"dark #353535", QColor(0x35, 0x35, 0x35)},
                   {"darker #222020", QColor(0x22, 0x20, 0x20)}};
    for (const DataFiles::WindowPicture &picture : DataFiles::windowPictures) {
        const QString file = QString::fromLatin1(picture.file);
        if (!file.endsWith(QLatin1String(".ico")))
            continue;
        for (const auto &window : windows)
            QTest::addRow("%s on %s", picture.file, window.name) << file << window.colour;
    }
}

// A stroke is every pixel at least half covered; its own colour is what
// stands against the window.
void IconsTest::strokesStandOut()
{
    QFETCH(QString, file);
    QFETCH(QColor, window);

    QImageReader reader(QDir(picturesDirectory()).filePath(file), "ico");
    QList<int> sizes;
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
        sizes.append(icon.width());

        int strokes = 0;
        double weakest = 21;
        QPoint where;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) < 128)
                    continue;
                ++strokes;
                const double c = contrast(pixel, window.rgb());
                if (c < weakest) {
                    weakest = c;
                    where = QPoint(x, y);
                }
            }
        }
        const QString size = QStringLiteral("%1 px").arg(icon.width());
        // An icon drawn so faintly that hardly anything is covered would pass on nothing.
        QVERIFY2(strokes * 20 >= icon.width() * icon.height(), qPrintable(size + ": hardly drawn"));
        QVERIFY2(weakest >= 3.0, qPrintable(QStringLiteral("%1: contrast %2 at (%3, %4)")
                                                .arg(size)
                                                .arg(weakest, 0, 'f', 2)
                                                .arg(where.x())
                                                .arg(where.y())));
    }
    // What the window shows at scales 1, 1.5 and 2, and the small sizes a desktop asks for.
    for (const int size : {16, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(size), qPrintable(QStringLiteral("no %1 px picture").arg(size)));
}

QTEST_MAIN(IconsTest)
#include "tst_icons.moc"
