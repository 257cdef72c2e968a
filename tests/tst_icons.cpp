// The icons of the data package on the windows they are shown on: a light
// desktop palette and a dark one.

#include "DataFiles.h"
#include "DataFolder.h"

#include <QImageReader>
#include <QPainter>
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

// How many of the icon's pixels stand out from the window behind it.
int standingOut(const QImage &icon, const QColor &window)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(window);
    QPainter painter(&shown);
    painter.drawImage(0, 0, icon);
    painter.end();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (contrast(shown.pixel(x, y), window.rgb()) >= 2.0)
                ++count;
        }
    }
    return count;
}

} // namespace

class IconsTest : public QObject
{
    Q_OBJECT

private slots:
    void legibleOnLightAndDark_data();
    void legibleOnLightAndDark();
};

void IconsTest::legibleOnLightAndDark_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("dark");

    // Fusion's light window colour is the one the icons were drawn for; the
    // dark ones are those of common dark colour schemes.
    for (const char *file : {DataFiles::maxAngleIcon, DataFiles::angleIcon, DataFiles::periodIcon, DataFiles::speedIcon,
                             DataFiles::fpsIcon, DataFiles::dampingIcon}) {
        QTest::addRow("%s on #353535", file) << QString::fromLatin1(file) << QColor(0x35, 0x35, 0x35);
        QTest::addRow("%s on #202020", file) << QString::fromLatin1(file) << QColor(0x20, 0x20, 0x20);
    }
}

void IconsTest::legibleOnLightAndDark()
{
    QFETCH(QString, file);
    QFETCH(QColor, dark);

    QImageReader reader(QDir(picturesDirectory()).filePath(file), "ico");
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));

    const int onLight = standingOut(icon, QColor(0xef, 0xef, 0xef));
    const int onDark = standingOut(icon, dark);
    qInfo("%s: %d pixels stand out on a light window, %d on a dark one", qPrintable(file), onLight, onDark);
    // On a dark window as much of the drawing must show as on a light one.
    QVERIFY2(onDark >= onLight * 9 / 10, qPrintable(QStringLiteral("%1 on light, %2 on dark").arg(onLight).arg(onDark)));
}

QTEST_MAIN(IconsTest)
#include "tst_icons.moc"
