// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// What the window tells a screen reader: the news each of its hidden
// notifications says, lag held back while it goes on, and the readouts'
// text as a screen reader reads it. (Whether a screen reader hears it, and
// hears nothing more while the pendulum swings, the end-to-end test with
// Orca shows: offscreen, Qt sends no accessibility events at all.)

#include "AnimationState.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "NumberText.h"
#include "TestServices.h"
#include "ReportThrottle.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QtTest>

#include <functional>

// Checks the words meant for a screen reader by reading them from the accessible names of the
// window's notification widgets, which are found by topic. The window tests act on the window or
// call its MoveView side directly, then compare the topic's name with the expected words. A fake
// clock sets measured periods and the spacing of lag reports without real waiting. ReportThrottle
// is also tested on its own, with the system clock and short intervals, and the readout through
// Qt's accessibility interface. The folder is made once, while services and window are new for
// each test row.
class SpeechTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void whatActionsSay_data();
    void whatActionsSay();
    void searchResultAndLagSpeakApart();
    void lagIsSaidAtMostEvery30Seconds_data();
    void lagIsSaidAtMostEvery30Seconds();
    void readoutReadsWhole_data();
    void readoutReadsWhole();
    void throttledReports_data();
    void throttledReports();
    void spokenNumbers_data();
    void spokenNumbers();

private:
    // What a topic said last: its notification's name.
    QString said(const QString &topic) const;
    MoveView &view() { return *m_window; }
};

void SpeechTest::initTestCase()
{
    makeFolder();
}

// Qt Test calls this before each data row too, so no clock time, held report or recorded period
// carries over from one row to the next.
void SpeechTest::init()
{
    makeServices();
    showWindow();
}

// This runs after a failed test as well, so the next row never meets the old window.
void SpeechTest::cleanup()
{
    closeWindow();
}

// A missing notification gives "(no topic)" instead of a null access, so the comparison fails with
// the topic's name in its message.
QString SpeechTest::said(const QString &topic) const
{
    const QWidget *voice = m_window->findChild<QWidget *>(topic);
    return voice ? voice->accessibleName() : QStringLiteral("(no %1)").arg(topic);
}

using Action = std::function<void(TfrmMain &, FormControls &, FakeClock &)>;
// Lets a column of the test table hold a function, so that each row brings its own action.
Q_DECLARE_METATYPE(Action)

void SpeechTest::whatActionsSay_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("words");

    QTest::newRow("start") << Action([](TfrmMain &w, FormControls &, FakeClock &) { w.btnPlayStopClick(); })
                           << "pendulumNews" << "Pendulum swings";
    QTest::newRow("stop") << Action([](TfrmMain &w, FormControls &, FakeClock &) {
        w.btnPlayStopClick();
        w.btnPlayStopClick();
    }) << "pendulumNews" << "Pendulum stopped";
    QTest::newRow("the counter starts") << Action([](TfrmMain &w, FormControls &, FakeClock &) {
        w.itmStartCounterClick();
    }) << "counterNews" << "Counting the period";
    // The clock counts in days: 1000 / 86400000 is 1000 ms, one second. The sum with 0.5 is not
    // exact in a double, so the words depend on rounding.
    QTest::newRow("the counter's result, rounded") << Action([](TfrmMain &w, FormControls &, FakeClock &clock) {
        clock.set(0.5);
        w.itmStartCounterClick();
        clock.set(0.5 + 1000.0 / 86400000);
        w.itmStartCounterClick();
    }) << "counterNews" << "Period 1 second";
    // 2610.4 ms is 2.6104 seconds, which rounds to 2.610 at three decimals and loses its last
    // zero.
    QTest::newRow("the counter's result in seconds, rounded") << Action([](TfrmMain &w, FormControls &, FakeClock &clock) {
        clock.set(0.5);
        w.itmStartCounterClick();
        clock.set(0.5 + 2610.4 / 86400000);
        w.itmStartCounterClick();
    }) << "counterNews" << "Period 2.61 seconds";
    // Each turn starts the counter, moves the clock on by one period and stops it again. The news
    // names the latest period, 1.79, and the mean (1.8 + 1.79) / 2 = 1.795.
    QTest::newRow("the second period brings the mean") << Action([](TfrmMain &w, FormControls &, FakeClock &clock) {
        for (double period : {1.8, 1.79}) {
            w.itmStartCounterClick();
            clock.set(clock.now() + period / 86400);
            w.itmStartCounterClick();
        }
    }) << "counterNews" << "Period 1.79 seconds, mean of 2: 1.795 seconds";
    QTest::newRow("the record cleared") << Action([](TfrmMain &w, FormControls &, FakeClock &) {
        w.itmClearRecordClick();
    }) << "counterNews" << "Record of periods cleared";
    QTest::newRow("the search unchecks the focused Set FPS") << Action([](TfrmMain &w, FormControls &ui, FakeClock &) {
        ui.chbAutoFPS->setFocus();
        MoveView &view = w;
        view.uncheckAutoFps();
        QVERIFY(!ui.chbAutoFPS->isChecked());
    }) << "optionNews" << "Set FPS not checked";
    // The lag has to be reported first, as there is no end to tell of a lag that was never said.
    // The end is not said at once, so the row waits until the lag's words have been replaced.
    QTest::newRow("frames on time again after lag") << Action([](TfrmMain &w, FormControls &, FakeClock &) {
        MoveView &view = w;
        view.reportDelay(2);
        view.framesOnTime();
        const QWidget *lag = w.findChild<QWidget *>(QStringLiteral("lagNews"));
        QTRY_VERIFY(lag && lag->accessibleName() != QLatin1String("Delay of 2 steps!"));
    }) << "lagNews" << "Frames on time";
    QTest::newRow("slider feedback") << Action([](TfrmMain &, FormControls &ui, FakeClock &) {
        // Focus comes before the change, as it would for a user moving the slider.
        ui.trbUgol->setFocus();
        ui.trbUgol->setValue(19);
    }) << "statusNews" << "Corner: 19°";
}

void SpeechTest::whatActionsSay()
{
    QFETCH(Action, action);
    QFETCH(QString, topic);
    QFETCH(QString, words);

    // A QVERIFY that fails inside an action leaves only the action, so the comparison below still
    // runs.
    action(*m_window, *m_ui, m_services->clock);
    QCOMPARE(said(topic), words);
}

void SpeechTest::searchResultAndLagSpeakApart()
{
    // Lag comes many times a second; the search's result once, amid it, and
    // on a notification of its own, so that lag never takes its place.
    view().reportDelay(1);
    view().reportDelay(2);
    view().uncheckAutoFps();
    // The status bar has one text for both kinds of report, so the third delay replaces this
    // result there, while statusNews keeps it.
    view().reportSearchResult();
    view().reportDelay(3);

    QCOMPARE(said("statusNews"), QStringLiteral("Calculation fps, result: 25"));
    QCOMPARE(said("lagNews"), QStringLiteral("Delay of 1 steps!")); // the rest wait for the interval
    QCOMPARE(m_window->statusText(), QStringLiteral("Delay of 3 steps!"));
}

void SpeechTest::lagIsSaidAtMostEvery30Seconds_data()
{
    QTest::addColumn<double>("seconds"); // after the first report, by the window's clock
    QTest::addColumn<bool>("saidAtOnce");

    // The fake clock puts the second report on either side of the 30-second limit.
    QTest::newRow("a second later: held back") << 1.0 << false;
    QTest::newRow("29 seconds later: held back") << 29.0 << false;
    QTest::newRow("31 seconds later: said at once") << 31.0 << true;
}

void SpeechTest::lagIsSaidAtMostEvery30Seconds()
{
    QFETCH(double, seconds);
    QFETCH(bool, saidAtOnce);

    FakeClock &clock = m_services->clock;
    const double start = clock.now();
    view().reportDelay(1);
    QCOMPARE(said("lagNews"), QStringLiteral("Delay of 1 steps!"));
    // Seconds become days here: 31 seconds are 31 / 86400 of a day. No events are processed before
    // the comparison, so it sees what the call itself said.
    clock.set(start + seconds / Clock::kSecondsPerDay);
    view().reportDelay(2);
    QCOMPARE(said("lagNews"), saidAtOnce ? QStringLiteral("Delay of 2 steps!") : QStringLiteral("Delay of 1 steps!"));
    QCOMPARE(m_window->statusText(), QStringLiteral("Delay of 2 steps!")); // the status bar shows each
}

void SpeechTest::readoutReadsWhole_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("a zero") << "0";
    QTest::newRow("degrees") << "-20°";
    QTest::newRow("a long period") << "1.79512345678901";
    QTest::newRow("counting") << "Calc.";
}

void SpeechTest::readoutReadsWhole()
{
    QFETCH(QString, text);

    m_ui->edtPeriod->setText(text);
    QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(m_ui->edtPeriod);
    // An interface without text support returns null here, so both pointers are checked before
    // use.
    QVERIFY(readout && readout->textInterface());
    QAccessibleTextInterface *textOf = readout->textInterface();
    QCOMPARE(textOf->characterCount(), text.size());
    int start = -1;
    int end = -1;
    // The readout is a single line, so the line at offset 0 must be the entire text.
    QCOMPARE(textOf->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
    // A screen reader reads a line run by run: every character lies in its run.
    for (int offset = 0; offset < text.size(); ++offset) {
        // Just the run's bounds matter here. The end is exclusive: in "-20°" the last character
        // has offset 3, so its run must end at 4 or later.
        textOf->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QStringLiteral("offset %1").arg(offset)));
    }
    // The name must stay the field's description and not turn into the number it shows.
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("The period (seconds)"));
    QVERIFY(readout->state().readOnly);
}

void SpeechTest::throttledReports_data()
{
    QTest::addColumn<QStringList>("reports"); // "|": a while without reports; "x" cancels; "-": the cause ends; "~": the end settles
    QTest::addColumn<QStringList>("said");

    QTest::newRow("one") << QStringList{"a"} << QStringList{"a"};
    QTest::newRow("a run: the first, then the latest") << QStringList{"a", "b", "c"} << QStringList{"a", "c"};
    QTest::newRow("after a quiet interval, at once") << QStringList{"a", "|", "b"} << QStringList{"a", "b"};
    QTest::newRow("two runs apart") << QStringList{"a", "b", "c", "|", "d", "e"} << QStringList{"a", "c", "d", "e"};
    QTest::newRow("cancelled: the held one is dropped") << QStringList{"a", "b", "x"} << QStringList{"a"};
    // The second end finds nothing new to close and adds nothing; the second "~" passes at once,
    // since "end" is still the last word heard.
    QTest::newRow("the end, once") << QStringList{"a", "-", "~", "-", "~"} << QStringList{"a", "end"};
    QTest::newRow("the end drops the held one") << QStringList{"a", "b", "-"} << QStringList{"a", "end"};
    // Neither end is said: the first has no report before it, and the second follows a cancel.
    QTest::newRow("no end of what was not said") << QStringList{"-", "a", "x", "-"} << QStringList{"a"};
    // Both b and c come within the interval, so c replaces b as the held report, and each return
    // calls off the pending end.
    QTest::newRow("back before the end settles: no end")
        << QStringList{"a", "-", "b", "-", "c"} << QStringList{"a", "c"};
    QTest::newRow("a new run within the interval waits for it")
        << QStringList{"a", "-", "~", "b"} << QStringList{"a", "end", "b"};
}

void SpeechTest::throttledReports()
{
    QFETCH(QStringList, reports);
    // This local list hides the member function of the same name within this test.
    QFETCH(QStringList, said);

    // The settling time is far below the interval, so an end can be said while a new report still
    // has to wait, as the last row needs.
    constexpr std::chrono::milliseconds kInterval{200};
    constexpr std::chrono::milliseconds kSettle{20};
    QStringList heardSaid;
    // The clock and the list are declared before the throttle, which refers to both, and so
    // outlive it.
    const std::unique_ptr<Clock> clock = Clock::system();
    ReportThrottle throttle(*clock, [&heardSaid](const QString &report) { heardSaid.append(report); },
                            QStringLiteral("end"), kInterval, kSettle);
    for (const QString &report : reports) {
        if (report == QLatin1String("|"))
            QTest::qWait(int(kInterval.count()) * 5);
        else if (report == QLatin1String("x"))
            throttle.cancel();
        else if (report == QLatin1String("-"))
            throttle.ended();
        else if (report == QLatin1String("~"))
            QTRY_VERIFY(heardSaid.endsWith(QStringLiteral("end")));
        else
            throttle.reported(report);
    }
    // Held reports and ends arrive later, so the comparison is repeated until it fits.
    QTRY_COMPARE(heardSaid, said);
    // And nothing more comes after.
    QTest::qWait(int(kInterval.count()) * 3);
    // The wait above lasts 600 ms, three intervals, so a report that should have been dropped
    // would show up here.
    QCOMPARE(heardSaid, said);
}

void SpeechTest::spokenNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("spoken");

    // Spoken numbers keep at most three decimals, without trailing zeros: 0.0001 becomes "0" and
    // 12345.6789 becomes "12345.679".
    QTest::newRow("a swing's period") << 1.79512345678901 << "1.795";
    QTest::newRow("rounded up") << 1.15740740740741 << "1.157";
    QTest::newRow("whole") << 1.0 << "1";
    QTest::newRow("trailing zeros go") << 2.5 << "2.5";
    QTest::newRow("near zero") << 0.0001 << "0";
    QTest::newRow("large") << 12345.6789 << "12345.679";
}

void SpeechTest::spokenNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, spoken);
    QCOMPARE(NumberText::spoken(value), spoken);
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
