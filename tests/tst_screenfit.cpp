// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The scale the window is drawn at: the desktop's, or twice it for a
// projector, unless the window with its frame would not fit the work area.

#include "ScreenFit.h"

#include <QtTest>

// Runs ScreenFit::scale over a table of desktop scales, work areas and enlargements, and compares
// each result with the scale expected. Qt Test pairs the two slots by name: scale_data fills the
// table, then scale runs once for each row.
class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
};

void ScreenFitTest::scale_data()
{
    // Each row streams its values in this column order and with these exact types, so a whole
    // scale is written 1.0, not 1.
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("enlarge");
    QTest::addColumn<double>("drawn");

    QTest::newRow("scale 1 on 1280x800") << 1.0 << QSize(1280, 800) << 1.0 << 1.0;
    QTest::newRow("scale 2 on 1280x800: 1.5") << 2.0 << QSize(1280, 800) << 1.0 << 1.5;
    QTest::newRow("scale 2 on 1280x800 under a panel") << 2.0 << QSize(1280, 770) << 1.0 << 1.5;
    QTest::newRow("scale 2 on 1280x1024, Windows' 200 %: 1.5") << 2.0 << QSize(1280, 984) << 1.0 << 1.5;
    QTest::newRow("scale 2 on 2560x1440") << 2.0 << QSize(2560, 1440) << 1.0 << 2.0;
    QTest::newRow("scale 1.25 where it fits") << 1.25 << QSize(1920, 1080) << 1.0 << 1.25;
    // 1.75 and 2 both come down to 1.5 on this area.
    QTest::newRow("scale 1.75 on 1280x800: 1.5") << 1.75 << QSize(1280, 800) << 1.0 << 1.5;
    QTest::newRow("scale 1.5 on 800x600: 1") << 1.5 << QSize(800, 600) << 1.0 << 1.0;
    // The result stays at 1 even here, never a smaller fraction.
    QTest::newRow("scale 1 on a screen too small keeps 1") << 1.0 << QSize(640, 480) << 1.0 << 1.0;
    QTest::newRow("projector on 1920x1080") << 1.0 << QSize(1920, 1080) << 2.0 << 2.0;
    QTest::newRow("projector on 1280x800: 1.5") << 1.0 << QSize(1280, 800) << 2.0 << 1.5;
    QTest::newRow("projector on 1024x600: 1") << 1.0 << QSize(1024, 600) << 2.0 << 1.0;
    QTest::newRow("projector at scale 1.5 on 3840x2160") << 1.5 << QSize(3840, 2160) << 2.0 << 3.0;
    // The scale asked for is 1.5 * 2 = 3, as the row above gets in full; this area brings it down
    // to 2.
    QTest::newRow("projector at scale 1.5 on 1920x1080: 2") << 1.5 << QSize(1920, 1080) << 2.0 << 2.0;
}

void ScreenFitTest::scale()
{
    QFETCH(double, desktop);
    QFETCH(QSize, area);
    QFETCH(double, enlarge);
    QFETCH(double, drawn);

    // For doubles QCOMPARE allows a tiny relative difference.
    QCOMPARE(ScreenFit::scale(desktop, area, enlarge), drawn);
}

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
