// Paints every picture the program shows and writes them in the formats it
// loads: RLE8 BMPs for the scene and splash, ICOs for the slider icons, PNGs
// for the window icon (the program's and the icon theme's). Runs at build time.

#include "ColorQuantizer.h"
#include "DataFiles.h"
#include "IcoWriter.h"
#include "IconPictures.h"
#include "PendulumScene.h"
#include "PictureOutput.h"
#include "Rle8BmpWriter.h"
#include "SplashPicture.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &message)
{
    err() << "zavirel_render: " << message << Qt::endl;
    return 1;
}

// QImage must read back exactly what was encoded; a broken encoder stops the build.
bool readsBack(const QByteArray &bmp, const QImage &indexed)
{
    const QImage decoded = QImage::fromData(bmp, "BMP");
    return decoded.format() == QImage::Format_Indexed8 && decoded == indexed;
}

QByteArray toPng(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a platform plugin, but a build machine has no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zavirel_render"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the pictures of Zavirel."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Directory for the pictures."),
                                       QStringLiteral("dir"));
    const QCommandLineOption iconsOption(QStringLiteral("icons"),
                                         QStringLiteral("Directory for the window icon PNGs."),
                                         QStringLiteral("dir"));
    const QCommandLineOption budgetOption(QStringLiteral("budget"),
                                          QStringLiteral("Most bytes the pictures may take together."),
                                          QStringLiteral("bytes"));
    parser.addOptions({outOption, iconsOption, budgetOption});
    parser.process(app);

    if (!parser.isSet(outOption) || !parser.isSet(iconsOption) || !parser.isSet(budgetOption))
        return fail(QStringLiteral("usage: zavirel_render --out <dir> --icons <dir> --budget <bytes>"));
    bool budgetOk = false;
    const qint64 budget = parser.value(budgetOption).toLongLong(&budgetOk);
    if (!budgetOk || budget <= 0)
        return fail(QStringLiteral("--budget wants a positive number of bytes, got \"%1\"")
                        .arg(parser.value(budgetOption)));

    const QStringList families = QFontDatabase::families();
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}) {
        if (!families.contains(family))
            return fail(QStringLiteral("font \"%1\" is missing (Debian package fonts-liberation2)").arg(family));
    }

    // The frames and the help picture share one palette: the same wall colour
    // must map to the same index in all of them, or the animation flickers.
    const PendulumScene scene;
    QList<QImage> scenePictures;
    QStringList sceneNames;
    scenePictures.append(scene.helpPicture());
    sceneNames.append(QLatin1String(DataFiles::helpPicture));
    static_assert(2 * PendulumScene::kMaxDegrees == DataFiles::lastFrame, "a frame for every whole degree");
    for (int n = 0; n <= DataFiles::lastFrame; ++n) {
        scenePictures.append(scene.frame(n - PendulumScene::kMaxDegrees));
        sceneNames.append(QLatin1String(DataFiles::framePrefix) + QString::number(n)
                          + QLatin1String(DataFiles::frameSuffix));
    }
    ColorQuantizer sceneColors;
    for (const QImage &picture : scenePictures)
        sceneColors.addImage(picture);
    const QList<QRgb> scenePalette = sceneColors.buildPalette();

    const QImage splash = paintSplashPicture();
    ColorQuantizer splashColors;
    splashColors.addImage(splash);
    const QImage splashIndexed = ColorQuantizer::toIndexed(splash, splashColors.buildPalette());

    PictureOutput pictures(parser.value(outOption));
    auto addBmp = [&](const QString &name, const QImage &indexed) {
        const QByteArray bmp = Rle8BmpWriter::encode(indexed);
        if (bmp.isEmpty() || !readsBack(bmp, indexed))
            return false;
        pictures.add(name, bmp);
        return true;
    };
    if (!addBmp(QLatin1String(DataFiles::splashPicture), splashIndexed))
        return fail(QStringLiteral("%1 does not read back as encoded").arg(QLatin1String(DataFiles::splashPicture)));
    for (int i = 0; i < scenePictures.size(); ++i) {
        if (!addBmp(sceneNames[i], ColorQuantizer::toIndexed(scenePictures[i], scenePalette)))
            return fail(QStringLiteral("%1 does not read back as encoded").arg(sceneNames[i]));
    }

    const struct {
        const char *name;
        SliderIcon icon;
    } sliderIcons[] = {
        {DataFiles::maxAngleIcon, SliderIcon::MaxAngle},
        {DataFiles::periodIcon, SliderIcon::Period},
        {DataFiles::speedIcon, SliderIcon::Speed},
        {DataFiles::fpsIcon, SliderIcon::FramesPerSecond},
        {DataFiles::dampingIcon, SliderIcon::Damping},
        {DataFiles::angleIcon, SliderIcon::Angle},
    };
    for (const auto &entry : sliderIcons)
        pictures.add(QString::fromLatin1(entry.name), IcoWriter::encode(paintSliderIcon(entry.icon)));

    PictureOutput mainIcons(parser.value(iconsOption));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        mainIcons.add(QStringLiteral("zavirel-%1.png").arg(size), toPng(paintMainIcon(size)));

    QTextStream out(stdout);
    for (const PictureOutput::File &file : pictures.files())
        out << QStringLiteral("%1 %2 bytes").arg(file.name, -16).arg(file.data.size(), 8) << Qt::endl;
    out << QStringLiteral("%1 %2 bytes in %3 files, budget %4 bytes (%5 distinct scene colours)")
               .arg(QStringLiteral("total"), -16)
               .arg(pictures.totalBytes(), 8)
               .arg(pictures.files().size())
               .arg(budget)
               .arg(sceneColors.distinctColors())
           << Qt::endl;

    if (pictures.totalBytes() > budget) {
        pictures.removeExisting();
        return fail(QStringLiteral("the pictures take %1 bytes, over the budget of %2 bytes by %3")
                        .arg(pictures.totalBytes())
                        .arg(budget)
                        .arg(pictures.totalBytes() - budget));
    }

    QString error;
    if (!pictures.write(&error) || !mainIcons.write(&error))
        return fail(error);
    return 0;
}
