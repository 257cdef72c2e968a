// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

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
#include <optional>
#include <string>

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

struct Options
{
    QString out;   // the pictures of the data package
    QString icons; // the window icon's PNGs, and the program's icon for Windows
    qint64 budget; // bytes the pictures may take together
    QList<int> programIconSizes; // the sizes zavirel.ico holds
};

// The options, or nothing after saying what is wrong with them.
std::optional<Options> parseOptions(const QGuiApplication &app)
{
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
    const QCommandLineOption programIconOption(
        QStringLiteral("program-icon-sizes"),
        QStringLiteral("Sizes, comma-separated, of zavirel.ico, the program file's icon on Windows."),
        QStringLiteral("sizes"));
    parser.addOptions({outOption, iconsOption, budgetOption, programIconOption});
    parser.process(app);

    if (!parser.isSet(outOption) || !parser.isSet(iconsOption) || !parser.isSet(budgetOption)
        || !parser.isSet(programIconOption)) {
        fail(QStringLiteral("usage: zavirel_render --out <dir> --icons <dir> --budget <bytes> "
                            "--program-icon-sizes <n,n...>"));
        return std::nullopt;
    }
    bool budgetOk = false;
    const qint64 budget = parser.value(budgetOption).toLongLong(&budgetOk);
    if (!budgetOk || budget <= 0) {
        fail(QStringLiteral("--budget wants a positive number of bytes, got \"%1\"").arg(parser.value(budgetOption)));
        return std::nullopt;
    }
    QList<int> programIconSizes;
    for (const QString &text : parser.value(programIconOption).split(QLatin1Char(','))) {
        bool sizeOk = false;
        const int size = text.toInt(&sizeOk);
        if (!sizeOk || size < 1 || size > 256) {
            fail(QStringLiteral("--program-icon-sizes wants sizes from 1 to 256, got \"%1\"").arg(text));
            return std::nullopt;
        }
        programIconSizes.append(size);
    }
    return Options{parser.value(outOption), parser.value(iconsOption), budget, programIconSizes};
}

// The families the pictures' texts are set in; empty when all are there.
QString missingFont()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}) {
        if (!families.contains(family))
            return family;
    }
    return {};
}

// QImage must read back exactly what was encoded; a broken encoder stops the build.
bool readsBack(const QByteArray &bmp, const QImage &indexed)
{
    const QImage decoded = QImage::fromData(bmp, "BMP");
    return decoded.format() == QImage::Format_Indexed8 && decoded == indexed;
}

bool addBmp(PictureOutput &pictures, const QString &name, const QImage &indexed, QString *error)
{
    const QByteArray bmp = Rle8BmpWriter::encode(indexed);
    if (bmp.isEmpty() || !readsBack(bmp, indexed)) {
        *error = QStringLiteral("%1 does not read back as encoded").arg(name);
        return false;
    }
    pictures.add(name, bmp);
    return true;
}

QByteArray toPng(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// The name a picture has at `scale` (1 or 2).
QString nameAt(const char *name, int scale)
{
    return QString::fromStdString(scale == 1 ? std::string(name) : DataFiles::doubleSizeName(name));
}

// The help picture and the frames at one scale. They share one palette: the
// same wall colour must map to the same index in all of them, or the
// animation flickers.
struct Scene
{
    QList<QImage> pictures;
    QStringList names;
    QList<QRgb> palette;
    int distinctColours = 0;
};

Scene paintScene(int scale)
{
    const PendulumScene scene(scale);
    Scene painted;
    painted.pictures.append(scene.helpPicture());
    painted.names.append(nameAt(DataFiles::helpPicture, scale));
    static_assert(2 * PendulumScene::kMaxDegrees == DataFiles::lastFrame, "a frame for every whole degree");
    for (int n = 0; n <= DataFiles::lastFrame; ++n) {
        painted.pictures.append(scene.frame(n - PendulumScene::kMaxDegrees));
        const std::string name = DataFiles::framePrefix + std::to_string(n) + DataFiles::frameSuffix;
        painted.names.append(nameAt(name.c_str(), scale));
    }
    ColorQuantizer colours;
    for (const QImage &picture : std::as_const(painted.pictures))
        colours.addImage(picture);
    painted.palette = colours.buildPalette();
    painted.distinctColours = colours.distinctColors();
    return painted;
}

bool addScene(PictureOutput &pictures, const Scene &scene, QString *error)
{
    for (int i = 0; i < scene.pictures.size(); ++i) {
        if (!addBmp(pictures, scene.names[i], ColorQuantizer::toIndexed(scene.pictures[i], scene.palette), error))
            return false;
    }
    return true;
}

bool addSplash(PictureOutput &pictures, int scale, QString *error)
{
    const QImage splash = paintSplashPicture(scale);
    ColorQuantizer colours;
    colours.addImage(splash);
    return addBmp(pictures, nameAt(DataFiles::splashPicture, scale),
                  ColorQuantizer::toIndexed(splash, colours.buildPalette()), error);
}

void addSliderIcons(PictureOutput &pictures)
{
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
    for (const auto &entry : sliderIcons) {
        QList<QImage> sizes;
        for (const int size : kSliderIconSizes)
            sizes.append(paintSliderIcon(entry.icon, size));
        pictures.add(QString::fromLatin1(entry.name), IcoWriter::encode(sizes));
    }
}

// The window icon's PNGs, and the same picture as the icon Windows shows for
// the program's file, its shortcuts and its entry in the installed programs.
void addMainIcons(PictureOutput &icons, const QList<int> &programIconSizes)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icons.add(QStringLiteral("zavirel-%1.png").arg(size), toPng(paintMainIcon(size)));
    QList<QImage> programIcon;
    for (const int size : programIconSizes)
        programIcon.append(paintMainIcon(size));
    icons.add(QStringLiteral("zavirel.ico"), IcoWriter::encode(programIcon));
}

void reportSizes(const PictureOutput &pictures, qint64 budget, const QList<int> &distinctSceneColours)
{
    QTextStream out(stdout);
    for (const PictureOutput::File &file : pictures.files())
        out << QStringLiteral("%1 %2 bytes").arg(file.name, -16).arg(file.data.size(), 8) << Qt::endl;
    QStringList colours;
    for (const int count : distinctSceneColours)
        colours.append(QString::number(count));
    out << QStringLiteral("%1 %2 bytes in %3 files, budget %4 bytes (%5 distinct scene colours at 1x, 2x)")
               .arg(QStringLiteral("total"), -16)
               .arg(pictures.totalBytes(), 8)
               .arg(pictures.files().size())
               .arg(budget)
               .arg(colours.join(QStringLiteral(", ")))
           << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a platform plugin, but a build machine has no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zavirel_render"));

    const std::optional<Options> options = parseOptions(app);
    if (!options)
        return 1;
    if (const QString family = missingFont(); !family.isEmpty())
        return fail(QStringLiteral("font \"%1\" is missing (Debian package fonts-liberation2)").arg(family));

    PictureOutput pictures(options->out);
    QString error;
    QList<int> distinctSceneColours;
    for (const int scale : {1, 2}) {
        const Scene scene = paintScene(scale);
        distinctSceneColours.append(scene.distinctColours);
        if (!addSplash(pictures, scale, &error) || !addScene(pictures, scene, &error))
            return fail(error);
    }
    addSliderIcons(pictures);
    PictureOutput mainIcons(options->icons);
    addMainIcons(mainIcons, options->programIconSizes);

    reportSizes(pictures, options->budget, distinctSceneColours);
    if (pictures.totalBytes() > options->budget) {
        pictures.removeExisting();
        return fail(QStringLiteral("the pictures take %1 bytes, over the budget of %2 bytes by %3")
                        .arg(pictures.totalBytes())
                        .arg(options->budget)
                        .arg(pictures.totalBytes() - options->budget));
    }
    if (!pictures.write(&error) || !mainIcons.write(&error))
        return fail(error);
    return 0;
}
