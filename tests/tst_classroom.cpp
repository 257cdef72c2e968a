// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// What the window offers a class, on the real widgets: the record of periods
// in the period box, the swing's own period following the speed, clearing the
// record, the help on F1 closed by Escape, and About.

#include "PeriodRecord.h"
#include "Version.h"
#include "WindowFixture.h"

#include <QtTest>

#include <QMessageBox>
#include <QTextBrowser>

// Drives the real window by keys, slider values and menu actions, and reads the results back from
// texts, tooltips and accessible descriptions. The picture folder is made once; services and
// window are made anew before each test or data row and taken down after it, so no record carries
// over. Periods are exact because count() moves the test's clock by hand between two key presses.
// The _data functions supply the rows that the tests of the same name fetch.
class ClassroomTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordOfPeriods_data();
    void recordOfPeriods();
    void clearingEmptiesTheRecord();
    void ownPeriodFollowsTheSpeed_data();
    void ownPeriodFollowsTheSpeed();
    void helpOnF1ClosedByEscape();
    void aboutTellsTheVersion();

private:
    void count(double seconds);
    bool lastResultShown(double seconds) const;
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
};

void ClassroomTest::initTestCase()
{
    makeFolder();
}

void ClassroomTest::init()
{
    makeServices();
    showWindow();
}

void ClassroomTest::cleanup()
{
    closeWindow();
}

// One period counted with Space, of that many seconds by the clock.
void ClassroomTest::count(double seconds)
{
    const double start = m_services->clock.now();
    QTest::keyClick(m_ui->btnPlayStop, Qt::Key_Space);
    // The clock counts in days, hence the division: 1.8 seconds move it by about 0.0000208 of a
    // day. The first Space starts the swing and the second stops it, so the period is exactly what
    // the clock was moved by.
    m_services->clock.set(start + seconds / 86400);
    QTest::keyClick(m_ui->btnPlayStop, Qt::Key_Space);
}

// The box shows the last result as it always did, all its digits.
bool ClassroomTest::lastResultShown(double seconds) const
{
    bool isNumber = false;
    const double shown = m_ui->edtPeriod->text().toDouble(&isNumber);
    // The trip through days and back rounds a little, so a microsecond is allowed. Text that is no
    // number reads as 0, so the flag is checked as well.
    if (!isNumber || qAbs(shown - seconds) > 1e-6) {
        qWarning() << "the box shows" << m_ui->edtPeriod->text();
        return false;
    }
    return true;
}

void ClassroomTest::recordOfPeriods_data()
{
    QTest::addColumn<QList<double>>("periods");
    QTest::addColumn<QStringList>("told"); // lines of the box's tooltip after the own period's

    QTest::newRow("one period") << QList<double>{1.9}
                                << QStringList{"Last periods (seconds): 1.9.", "Mean of 1: 1.9 seconds.",
                                               "The mean is 5.8 % above the swing's own period."};
    // The mean is 5.403 / 3 = 1.801. The deviations 0, -0.011 and 0.011 have squares summing to
    // 0.000242; divided by 2, one less than the count, that is 0.000121, whose root is 0.011.
    QTest::newRow("three periods") << QList<double>{1.801, 1.79, 1.812}
                                   << QStringList{"Last periods (seconds): 1.801; 1.79; 1.812.",
                                                  "Mean of 3: 1.801 seconds; sample standard deviation: 0.011 seconds.",
                                                  "The mean is 0.3 % above the swing's own period."};
    // The mean, 3.59 / 2 = 1.795, matches the own period to the digits shown, so the sentence says
    // equal rather than 0 % above or below.
    QTest::newRow("below, then on the own period") << QList<double>{1.7, 1.89}
        << QStringList{"Last periods (seconds): 1.7; 1.89.",
                       "Mean of 2: 1.795 seconds; sample standard deviation: 0.134 seconds.",
                       "The mean equals the swing's own period."};
    QList<double> twelve;
    // The two periods of 5 seconds come first and have to drop out; kept, they would raise the
    // mean to 28 / 12, about 2.33.
    for (int i = 0; i < 12; ++i)
        twelve << (i < 2 ? 5.0 : 1.8);
    QTest::newRow("the latest ten of twelve") << twelve
        << QStringList{"Last periods (seconds): 1.8; 1.8; 1.8; 1.8; 1.8; 1.8; 1.8; 1.8; 1.8; 1.8.",
                       "Mean of 10: 1.8 seconds; sample standard deviation: 0 seconds.",
                       "The mean is 0.3 % above the swing's own period."};
}

void ClassroomTest::recordOfPeriods()
{
    QFETCH(QList<double>, periods);
    QFETCH(QStringList, told);

    m_services->clock.set(0.5);
    for (double period : periods)
        count(period);
    QVERIFY(lastResultShown(periods.last()));
    const QStringList expected = QStringList{"The swing's own period at speed 28: 1.795 seconds."} + told;
    // The tooltip puts each sentence on its own line; the accessible description has the same
    // sentences joined by spaces.
    QCOMPARE(m_ui->edtPeriod->toolTip().split(QLatin1Char('\n')), expected);
    QCOMPARE(m_ui->edtPeriod->accessibleDescription(), expected.join(QLatin1Char(' ')));
    // The record holds ten at most: the row of twelve periods expects 10, the row of three expects
    // 3.
    QCOMPARE(m_window->periodRecord().count(), std::size_t(std::min<qsizetype>(periods.size(), 10)));
}

void ClassroomTest::clearingEmptiesTheRecord()
{
    m_services->clock.set(0.5);
    for (double period : {1.8, 1.79, 1.81})
        count(period);
    // Shows that the record was filled, so that finding it empty below is the action's doing.
    QVERIFY(m_ui->edtPeriod->toolTip().contains(QLatin1String("Mean of 3")));

    QAction *clear = action("itmClearRecord");
    QVERIFY(clear);
    QCOMPARE(clear->text(), QStringLiteral("Clear the record of periods"));
    QVERIFY(m_window->findChild<QMenu *>(QStringLiteral("itmPeriod"))->actions().contains(clear));
    clear->trigger();
    QVERIFY(m_window->periodRecord().isEmpty());
    QCOMPARE(m_ui->edtPeriod->toolTip(),
             QStringLiteral("The swing's own period at speed 28: 1.795 seconds.\nNo periods counted yet."));
    QVERIFY(lastResultShown(1.81)); // the box keeps the last result

    // Counting starts over after the clearing: a mean of 1, not of 4.
    count(1.7);
    QVERIFY(m_ui->edtPeriod->toolTip().contains(QLatin1String("Mean of 1: 1.7 seconds.")));
}

void ClassroomTest::ownPeriodFollowsTheSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("recommended, by a key") << 28 << true << "The swing's own period at speed 28: 1.795 seconds.";
    // Twice the speed halves the period: 1.795 / 2 = 0.8975, shown as 0.898.
    QTest::newRow("twice as fast, by a key") << 56 << true << "The swing's own period at speed 56: 0.898 seconds.";
    QTest::newRow("twice as fast, unfocused") << 56 << false << "The swing's own period at speed 56: 0.898 seconds.";
    QTest::newRow("still") << 0 << true << "At speed 0 the pendulum does not swing.";
}

void ClassroomTest::ownPeriodFollowsTheSpeed()
{
    QFETCH(int, speed);
    QFETCH(bool, focused);
    QFETCH(QString, sentence);

    QSlider *slider = m_ui->trbSpeed;
    if (focused) {
        slider->setFocus(Qt::TabFocusReason);
        QVERIFY(slider->hasFocus());
        // One step too far, so that the Left key brings the slider to the wanted value and the
        // last change comes from the keyboard: 57 to 56, or 1 to 0.
        slider->setValue(speed + 1);
        QTest::keyClick(slider, Qt::Key_Left);
    } else {
        slider->setValue(speed);
    }
    QCOMPARE(slider->value(), speed);
    // The sentence has to close the description, after whatever the slider says first.
    QVERIFY2(slider->accessibleDescription().endsWith(QStringLiteral(". ") + sentence),
             qPrintable(slider->accessibleDescription()));
    QCOMPARE(m_ui->edtPeriod->toolTip().section(QLatin1Char('\n'), 0, 0), sentence);
    // The slider's own tooltip is the number it always was.
    if (focused)
        QCOMPARE(slider->toolTip(), QString::number(speed) + QStringLiteral(" (rec. 28)"));
    else
        QCOMPARE(slider->toolTip(), QStringLiteral("28"));
}

void ClassroomTest::helpOnF1ClosedByEscape()
{
    QAction *help = action("itmHelpContents");
    QVERIFY(help);
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(m_ui->trbSpeed, Qt::Key_F1);
    QDialog *window = nullptr;
    QTRY_VERIFY((window = m_window->findChild<QDialog *>(QStringLiteral("helpWindow"))) && window->isVisible());
    // Escape goes to the focus widget below, which is the help's only once the help window is
    // active.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    auto *text = window->findChild<QTextBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text);
    const QString plain = text->toPlainText();
    // The word looked for is also the failure message, so a missing one is named.
    for (const char *told : {"Enter", "Space", "Escape", "Alt+S", "Alt+D", "Page Up", "r puts it back",
                             "turning point", "mean", "amplitude", "linear", "45"})
        QVERIFY2(plain.contains(QLatin1String(told)), told);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(m_services->session.endings.isEmpty()); // the program goes on
    QVERIFY(m_window->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
}

void ClassroomTest::aboutTellsTheVersion()
{
    QAction *about = action("itmAbout");
    QVERIFY(about);
    QCOMPARE(about->text(), QStringLiteral("About Zavirel"));
    // The order matters here: help is the last menu and the period menu stands just before it.
    const QList<QAction *> menus = m_window->findChild<QMenuBar *>(QStringLiteral("menTop"))->actions();
    QCOMPARE(menus.last()->menu()->objectName(), QStringLiteral("itmHelp"));
    QCOMPARE(menus.at(menus.size() - 2)->menu()->objectName(), QStringLiteral("itmPeriod"));
    // The box must not block: trigger() has to return for the checks below to run while the box is
    // open.
    about->trigger();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>(QStringLiteral("aboutBox"))) && box->isVisible());
    const QString text = box->text();
    // The line break after the version makes it match whole: a longer number that merely starts
    // the same would fail.
    QVERIFY2(text.contains(QStringLiteral("Zavirel " ZAVIREL_VERSION "\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT")), qPrintable(text));
    // qVersion() is the Qt the program runs with, which may differ from the one it was built
    // against.
    QVERIFY2(text.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())), qPrintable(text));
    box->close();
}

// Makes the application object and runs the private slots as tests. The moc file is included below
// because a class with Q_OBJECT defined in a .cpp file needs its generated code there.
QTEST_MAIN(ClassroomTest)
#include "tst_classroom.moc"
