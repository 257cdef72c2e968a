// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ImageDifference.h"
#include "PendulumScene.h"

#include <QTest>

// The help picture is shown while the pendulum stands still, the frames
// once it swings: the pendulum must not jump from one to the other.
class PendulumSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void helpPictureShowsThePendulumAsTheRestFrame_data();
    void helpPictureShowsThePendulumAsTheRestFrame();
};

void PendulumSceneTest::helpPictureShowsThePendulumAsTheRestFrame_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("region");

    // Below the help card: the rod with the scale's middle behind it, and
    // the bob (the swing's dotted path passes beside it).
    const QList<std::pair<const char *, QRect>> regions = {
        {"rod and scale", QRect(225, 150, 50, 130)},
        {"bob", QRect(235, 293, 30, 30)},
    };
    for (const int scale : {1, 2}) {
        for (const auto &[name, region] : regions)
            QTest::addRow("%s, scale %d", name, scale) << scale << region;
    }
}

void PendulumSceneTest::helpPictureShowsThePendulumAsTheRestFrame()
{
    QFETCH(int, scale);
    QFETCH(QRect, region);

    const PendulumScene scene(scale);
    const QImage help = scene.helpPicture();
    const QImage rest = scene.frame(0);
    QCOMPARE(help.size(), rest.size());

    const QRect pixels(region.topLeft() * scale, region.size() * scale);
    const QImage helpPart = help.copy(pixels);
    const QImage restPart = rest.copy(pixels);
    QCOMPARE(imageDifference(helpPart, restPart), QRect());
}

QTEST_MAIN(PendulumSceneTest)
#include "tst_pendulumscene.moc"
