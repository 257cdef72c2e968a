// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The animation worker on the real window, with the clock driven by hand:
// each step of the clock makes exactly one frame due.

#include "AnimationState.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "Move.h"
#include "PausableThread.h"
#include "StartUp.h"
#include "TestServices.h"
#include "ThreadControl.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

namespace {

constexpr double kNoCheck = std::numeric_limits<double>::quiet_NaN();
constexpr double kStart = 0.5; // days on the clock the tests set, as a steady clock reads after half a day

double interval(int position)
{
    return TMove::interval(position);
}

// A thread whose every pass waits for the test's word in the middle and then
// still works for a while.
class SteppingThread final : public PausableThread
{
public:
    std::atomic<bool> inPass{false};
    std::atomic<bool> release{false};
    std::atomic<int> passes{0};

protected:
    void Execute() override
    {
        while (waitWhilePaused()) {
            inPass = true;
            while (!release)
                QThread::yieldCurrentThread();
            QThread::msleep(20);
            ++passes;
            inPass = false;
        }
    }
};

// A thread whose every step on the UI thread takes 20 ms, so that the thread
// has long been asleep in callOnUiThread() when its step ends.
class SlowStepThread final : public PausableThread
{
public:
    std::atomic<int> passesDone{0};

protected:
    void Execute() override
    {
        while (waitWhilePaused()) {
            if (!callOnUiThread([] { QThread::msleep(20); }))
                return;
            ++passesDone;
        }
    }
};

// A thread that hands a step to the UI thread on every pass and counts the
// passes that went on after their step. It runs on the given processor only,
// and only when nothing else wants it: woken, it waits for the test thread
// there to block.
class HandingOverThread final : public PausableThread
{
public:
    explicit HandingOverThread(int cpu)
        : m_cpu(cpu)
    {
    }

    std::atomic<int> stepsRun{0};
    std::atomic<int> passesDone{0};

protected:
    void Execute() override
    {
        ThreadControl::pinToProcessor(m_cpu);
        ThreadControl::runWhenIdle();
        while (waitWhilePaused()) {
            if (!callOnUiThread([this] { ++stepsRun; }))
                return;
            ++passesDone;
        }
    }

private:
    int m_cpu;
};

// A thread that sleeps toward a deadline an hour away, pass after pass, and
// counts the sleeps that ended.
class SleepingThread final : public PausableThread
{
public:
    std::atomic<int> sleepsEnded{0};

protected:
    void Execute() override
    {
        while (waitWhilePaused()) {
            sleepUntil(std::chrono::steady_clock::now() + std::chrono::hours(1));
            ++sleepsEnded;
        }
    }
};

// The system clock, which also finds the worker by its reading the clock
// and gives the processor time that thread has used.
class WorkerTimingClock final : public Clock
{
public:
    double now() const override
    {
        noteReader();
        return m_clock->now();
    }
    WakeTime wakeTimeFor(double value) const override
    {
        noteReader();
        return m_clock->wakeTimeFor(value);
    }
    void sharpenWakeUps() const override { m_clock->sharpenWakeUps(); }

    // Milliseconds; negative until the worker has read the clock.
    double workerCpuMs() const
    {
        if (!m_found.load(std::memory_order_acquire))
            return -1;
        return m_workerCpu.ms();
    }

private:
    void noteReader() const
    {
        if (m_found.load(std::memory_order_relaxed) || QThread::currentThread() == qApp->thread())
            return;
        m_workerCpu.noteCallingThread();
        m_found.store(true, std::memory_order_release);
    }

    std::unique_ptr<Clock> m_clock = Clock::system();
    mutable ThreadControl::CpuTime m_workerCpu;
    mutable std::atomic<bool> m_found{false};
};

// The system clock, counting the sharp wake-ups held.
class WakeUpCountingClock final : public Clock
{
public:
    double now() const override { return m_clock->now(); }
    WakeTime wakeTimeFor(double value) const override { return m_clock->wakeTimeFor(value); }
    void sharpenWakeUps() const override { ++m_held; }
    void relaxWakeUps() const override { --m_held; }

    int held() const { return m_held.load(); }

private:
    std::unique_ptr<Clock> m_clock = Clock::system();
    mutable std::atomic<int> m_held{0};
};

// A clock that stands still: a frame not yet due never will be, and a thread
// waiting for one sleeps a minute at a time unless something wakes it.
class StillClock final : public Clock
{
public:
    explicit StillClock(double at)
        : m_at(at)
    {
    }
    double now() const override { return m_at; }
    WakeTime wakeTimeFor(double value) const override
    {
        const WakeTime wake = std::chrono::steady_clock::now() + std::chrono::minutes(value <= m_at ? 0 : 1);
        m_lastWake.store(wake.time_since_epoch().count());
        return wake;
    }
    // The last wake time handed out; the epoch while none was.
    WakeTime lastWakeTime() const { return WakeTime(WakeTime::duration(m_lastWake.load())); }

private:
    const double m_at;
    mutable std::atomic<WakeTime::rep> m_lastWake{0};
};

// The worker's state and the status text as each frame was shown, read on the
// UI thread inside the worker's hand-over, while the worker waits for it: a
// frame that falls due right after (the worker catching up on a late one)
// changes neither what is read nor when.
class FrameLog
{
public:
    struct Entry
    {
        std::int32_t frameNo;
        std::uint8_t lagging;
        double phase;
        double amplitude;
        QString status;
    };

    FrameLog(const TfrmMain &window, const FormControls &ui)
    {
        // Frames only: the help picture is loaded by Stop before it pauses the worker.
        QObject::connect(ui.imgBackGround, &PictureBox::loaded, ui.imgBackGround, [&window, &ui, this] {
            if (!ui.imgBackGround->fileName().contains(QLatin1String("Kadr")))
                return;
            const AnimationState &st = window.animationState();
            m_entries.push_back({st.FrameNo, st.Lagging, st.Phase, st.Amplitude, window.statusText()});
        });
    }

    int size() const { return int(m_entries.size()); }
    // The n-th frame shown, from 1.
    const Entry &frame(int n) const { return m_entries.at(std::size_t(n - 1)); }

private:
    std::vector<Entry> m_entries;
};

// The window shown on a clock the test sets, with the interval search off:
// the worker paces by the slider alone.
struct ClockSet
{
    explicit ClockSet(double start) { services.clock.set(start); }
    TestServices services;
};

struct PacedWindow : ClockSet
{
    explicit PacedWindow(double start)
        : ClockSet(start)
        , started(StartUp::run(services.services()))
        , window(*started)
        , ui(window)
    {
        window.show();
        ui.chbAutoFPS->setChecked(false);
    }
    const std::unique_ptr<TfrmMain> started;
    TfrmMain &window;
    const FormControls ui;
};

} // namespace

class WorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frames_data();
    void frames();
    void delaySteps_data();
    void delaySteps();
    void restartGoesOnFromThePhase();
    void dampingStopFinishesItsPassAfterTheNextStart();
    void framesAreDueAnIntervalApart_data();
    void framesAreDueAnIntervalApart();
    void sleepsUntilTheNextFrameIsDue();
    void holdsSharpWakeUpsOnlyWhileSwinging();
    void wakesForWhatChangesTheNextPass_data();
    void wakesForWhatChangesTheNextPass();
    void pauseReturnsWithTheThreadHeld();
    void pauseRightAfterAHandOverWaitsForTheHold();
    void theEndOfASlowStepWakesTheThread();
    void aWakeEndsOneSleep();

private:
    std::unique_ptr<DataFolder> m_folder;
};

void WorkerTest::initTestCase()
{
    m_folder = std::make_unique<DataFolder>();
    m_folder->unpackPictures();
}

void WorkerTest::frames_data()
{
    QTest::addColumn<int>("ugol");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("tormKoeff");
    QTest::addColumn<bool>("damping");
    QTest::addColumn<double>("phase");       // Phase before Start
    QTest::addColumn<int>("dueFrames");      // frames made due one after another
    QTest::addColumn<double>("lastLateBy");  // intervals the last frame is late
    QTest::addColumn<int>("frameNo");        // the frame shown last
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("status");     // empty: no delay reported
    QTest::addColumn<int>("stoppedAt");      // 0: still swinging
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("phaseAfter");
    QTest::addColumn<int>("stopSlack"); // frames the stop may come early or late: the steps add up inexactly

    const double third = std::acos(0.5); // cos gives 0.5 up to the last bit

    QTest::newRow("first Start at the start values") << 20 << 28 << 40 << 20 << true << 0.0 << 1 << 0.1
        << 0 << "-20°" << "" << 0 << 1.0 - 20.0 / 100000 / (200.0 / 40) << 0.14 << 0;
    QTest::newRow("no deviation hangs straight") << 0 << 28 << 40 << 20 << true << 0.0 << 3 << 0.1
        << 20 << "0°" << "" << 0 << kNoCheck << kNoCheck << 0;
    QTest::newRow("no speed stands still") << 20 << 0 << 40 << 20 << true << 0.0 << 5 << 0.1
        << 0 << "-20°" << "" << 0 << kNoCheck << 0.0 << 0;
    QTest::newRow("damping off keeps full amplitude") << 20 << 28 << 40 << 2000 << false << 0.0 << 5 << 0.1
        << 20 + int(std::nearbyint(-std::cos(5 * 0.14) * 20)) << QString() << "" << 0 << 1.0 << kNoCheck << 0;
    QTest::newRow("no attenuation never stops") << 20 << 28 << 40 << 0 << true << 0.0 << 20 << 0.1
        << -1 << QString() << "" << 0 << 1.0 << kNoCheck << 0;
    QTest::newRow("strongest attenuation stops in frame 250") << 20 << 28 << 40 << 2000 << true << 0.0 << 260
        << 0.1 << -1 << QString() << "" << 250 << kNoCheck << kNoCheck << 1;
    // 1250 / 100000 / (200 / 125) is 2^-7: the amplitude is 0 after frame 128 exactly, and that frame stops.
    QTest::newRow("attenuation that ends exactly stops in frame 128") << 20 << 28 << 125 << 1250 << true << 0.0
        << 140 << 0.1 << -1 << QString() << "" << 128 << kNoCheck << kNoCheck << 0;
    QTest::newRow("tie 19.5 rounds to 20") << 1 << 0 << 40 << 20 << false << third << 1 << 0.1
        << 20 << "0°" << "" << 0 << kNoCheck << third << 0;
    QTest::newRow("tie 18.5 rounds to 18") << 3 << 0 << 40 << 20 << false << third << 1 << 0.1
        << 18 << "-2°" << "" << 0 << kNoCheck << third << 0;
    QTest::newRow("late by 3.4 intervals") << 20 << 28 << 40 << 20 << true << 0.0 << 2 << 3.4
        << -1 << QString() << "Delay of 3 steps!" << 0 << kNoCheck << kNoCheck << 0;
}

void WorkerTest::frames()
{
    QFETCH(int, ugol);
    QFETCH(int, speed);
    QFETCH(int, fps);
    QFETCH(int, tormKoeff);
    QFETCH(bool, damping);
    QFETCH(double, phase);
    QFETCH(int, dueFrames);
    QFETCH(double, lastLateBy);
    QFETCH(int, frameNo);
    QFETCH(QString, readout);
    QFETCH(QString, status);
    QFETCH(int, stoppedAt);
    QFETCH(double, amplitude);
    QFETCH(double, phaseAfter);
    QFETCH(int, stopSlack);

    PacedWindow paced(kStart);
    QCOMPARE(paced.services.session.errors, QStringList());
    auto &services = paced.services;
    auto &window = paced.window;
    auto &ui = paced.ui;
    ui.trbUgol->setValue(ugol);
    ui.trbSpeed->setValue(speed);
    ui.trbFPS->setValue(fps);
    ui.trbTormKoeff->setValue(tormKoeff);
    ui.chbTormoza->setChecked(damping);
    window.animationState().Phase = phase;
    const QString creditText = window.statusText();
    const FrameLog log(window, ui);

    window.btnPlayStopClick();
    int stopped = 0;
    for (int frame = 1; frame <= dueFrames && !stopped; ++frame) {
        const double lateBy = frame == dueFrames ? lastLateBy : 0.1;
        services.clock.set(kStart + (frame - 1 + lateBy) * interval(fps));
        QVERIFY2(waitUntil([&] { return window.animationState().Playing != 1 || log.size() >= frame; }),
                 qPrintable(QStringLiteral("frame %1 never came").arg(frame)));
        if (window.animationState().Playing != 1)
            stopped = frame;
    }

    if (stoppedAt) {
        QVERIFY2(std::abs(stopped - stoppedAt) <= stopSlack, qPrintable(QString::number(stopped)));
        QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
        QVERIFY(ui.lblHelp1->isVisible());
        QCOMPARE(ui.btnPlayStop->text(), QStringLiteral("Start"));
        QCOMPARE(ui.itmStart->text(), QStringLiteral("Start"));
        return;
    }
    QCOMPARE(stopped, 0);
    // Only a late last frame makes the next one due at once.
    const FrameLog::Entry &last = log.frame(dueFrames);
    if (frameNo >= 0) {
        QCOMPARE(last.frameNo, frameNo);
        QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\Kadr%1.bmp").arg(frameNo));
    }
    if (!readout.isNull())
        QCOMPARE(ui.edtNastUgol->text(), readout);
    QCOMPARE(last.status, status.isEmpty() ? creditText : status);
    QCOMPARE(last.lagging, std::uint8_t(status.isEmpty() ? 0 : 1));
    if (!std::isnan(amplitude))
        QCOMPARE(last.amplitude, amplitude);
    if (!std::isnan(phaseAfter))
        QCOMPARE(last.phase, phaseAfter);
}

void WorkerTest::delaySteps_data()
{
    QTest::addColumn<double>("lateBy");  // intervals past the time the frame was due
    QTest::addColumn<QString>("status"); // empty: no delay reported

    QTest::newRow("one interval late is still on time") << 1.0 << "";
    QTest::newRow("3.4 rounds down") << 3.4 << "Delay of 3 steps!";
    QTest::newRow("3.6 rounds up") << 3.6 << "Delay of 4 steps!";
    QTest::newRow("tie 2.5 rounds to the even 2") << 2.5 << "Delay of 2 steps!";
    QTest::newRow("tie 3.5 rounds to the even 4") << 3.5 << "Delay of 4 steps!";
}

// Started at 0 on the clock the test sets: near 0 the clock is fine-grained
// enough for the lateness to come out as exactly the row's number of intervals.
// A frame late by an interval or more makes the next one due at once: what
// the late frame was shown with is read as it was shown.
void WorkerTest::delaySteps()
{
    QFETCH(double, lateBy);
    QFETCH(QString, status);

    PacedWindow paced(0.0);
    QCOMPARE(paced.services.session.errors, QStringList());
    auto &services = paced.services;
    auto &window = paced.window;
    auto &ui = paced.ui;
    QCOMPARE(ui.trbFPS->value(), 40);
    const QString creditText = window.statusText();
    const FrameLog log(window, ui);

    // The first frame is due at once; the second one interval later.
    window.btnPlayStopClick();
    services.clock.set(0.1 * interval(40));
    QVERIFY(waitUntil([&] { return log.size() >= 1; }));
    services.clock.set((1 + lateBy) * interval(40));
    QVERIFY(waitUntil([&] { return log.size() >= 2; }));

    QCOMPARE(log.frame(2).status, status.isEmpty() ? creditText : status);
    QCOMPARE(log.frame(2).lagging, std::uint8_t(status.isEmpty() ? 0 : 1));
}

// Stop, then Start after a while: the swing goes on from the phase it had,
// at full amplitude, and the first frame is due at once, not late.
void WorkerTest::restartGoesOnFromThePhase()
{
    PacedWindow paced(kStart); // the start values otherwise: U 20, S 28, I 40, K 20, damping on
    QCOMPARE(paced.services.session.errors, QStringList());
    auto &services = paced.services;
    auto &window = paced.window;
    auto &ui = paced.ui;
    const QString creditText = window.statusText();

    window.btnPlayStopClick();
    const quint64 first = ui.imgBackGround->loadCount();
    for (int frame = 1; frame <= 3; ++frame) {
        services.clock.set(kStart + (frame - 1 + 0.1) * interval(40));
        QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == first + frame; }));
    }
    window.btnPlayStopClick();
    QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
    const double phase = window.animationState().Phase;
    QVERIFY(phase > 0);

    const double restart = kStart + 0.001; // a minute and a half later
    services.clock.set(restart);
    window.btnPlayStopClick();
    const quint64 shown = ui.imgBackGround->loadCount();
    QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == shown + 1; }));

    QCOMPARE(window.animationState().Phase, phase + 28 / (8000.0 / 40));
    QCOMPARE(window.animationState().Amplitude, 1.0 - 20.0 / 100000 / (200.0 / 40));
    const int frameNo = int(std::nearbyint(20 - std::cos(window.animationState().Phase) * 20));
    QCOMPARE(window.animationState().FrameNo, frameNo);
    QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\Kadr%1.bmp").arg(frameNo));
    QCOMPARE(window.statusText(), creditText);
    QCOMPARE(window.animationState().Lagging, std::uint8_t(0));
}

// The worker's own Stop, when damping has used up the amplitude, holds the
// rest of its pass: the frame it had worked out is shown at once after the
// next Start, and the swing goes on one interval later at full amplitude.
void WorkerTest::dampingStopFinishesItsPassAfterTheNextStart()
{
    PacedWindow paced(kStart);
    QCOMPARE(paced.services.session.errors, QStringList());
    auto &services = paced.services;
    auto &window = paced.window;
    auto &ui = paced.ui;
    ui.trbTormKoeff->setValue(2000); // 0.004 of the amplitude per frame at interval 40
    const QString creditText = window.statusText();

    window.btnPlayStopClick();
    const quint64 first = ui.imgBackGround->loadCount();
    int frame = 0;
    while (window.animationState().Playing == 1 && frame < 300) {
        ++frame;
        services.clock.set(kStart + (frame - 1 + 0.1) * interval(40));
        QVERIFY(waitUntil([&] {
            return window.animationState().Playing != 1 || ui.imgBackGround->loadCount() == first + frame;
        }));
    }
    QCOMPARE(window.animationState().Playing, std::uint8_t(0));
    QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
    QCOMPARE(ui.btnPlayStop->text(), QStringLiteral("Start"));
    const std::int32_t held = window.animationState().FrameNo;
    const double phase = window.animationState().Phase;

    const double restart = services.clock.now();
    window.btnPlayStopClick();
    const quint64 shown = ui.imgBackGround->loadCount();
    QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == shown + 1; }));
    QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\Kadr%1.bmp").arg(held));
    QCOMPARE(ui.edtNastUgol->text(), QString::number(held - 20) + QStringLiteral("°"));
    QCOMPARE(window.animationState().Phase, phase); // moved on before the Stop, not again

    services.clock.set(restart + 1.1 * interval(40));
    QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == shown + 2; }));
    QCOMPARE(window.animationState().Phase, phase + 28 / (8000.0 / 40));
    QCOMPARE(window.animationState().Amplitude, 1.0 - 2000.0 / 100000 / (200.0 / 40));
    QCOMPARE(window.statusText(), creditText); // the held pass kept to the new schedule
    QCOMPARE(window.animationState().Playing, std::uint8_t(1));
}

void WorkerTest::framesAreDueAnIntervalApart_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("milliseconds");

    QTest::newRow("shortest") << 1 << 1.0;
    QTest::newRow("13") << 13 << 13.0;
    QTest::newRow("recommended 40: 25 frames a second") << 40 << 40.0;
    QTest::newRow("longest") << 200 << 200.0;
}

// A position of the frame-interval slider is a millisecond of the clock:
// after three frames the fourth is due three intervals after Start.
void WorkerTest::framesAreDueAnIntervalApart()
{
    QFETCH(int, position);
    QFETCH(double, milliseconds);

    PacedWindow paced(kStart);
    QCOMPARE(paced.services.session.errors, QStringList());
    auto &services = paced.services;
    auto &window = paced.window;
    auto &ui = paced.ui;
    ui.trbFPS->setValue(position);

    window.btnPlayStopClick();
    const quint64 first = ui.imgBackGround->loadCount();
    for (int frame = 1; frame <= 3; ++frame) {
        services.clock.set(kStart + (frame - 1 + 0.1) * milliseconds / 86400000.0);
        QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == first + frame; }));
    }
    window.btnPlayStopClick(); // returns with the worker held
    const double dueMs = (window.animationState().NextFrameTime - kStart) * 86400000.0;
    QVERIFY2(std::abs(dueMs - 3 * milliseconds) < 1e-6, qPrintable(QString::number(dueMs)));
}

// With the search off the worker sleeps between frames: waiting 50 ms on the
// system clock for its next frame, its thread uses next to no processor time.
void WorkerTest::sleepsUntilTheNextFrameIsDue()
{
    WorkerTimingClock clock;
    std::vector<double> cpuAtFrames;
    TestServices services;
    Services withClock = services.services();
    withClock.clock = &clock;
    const std::unique_ptr<TfrmMain> started = StartUp::run(withClock);
    QVERIFY(started);
    TfrmMain &window = *started;
    const FormControls ui(window);
    QCOMPARE(services.session.errors, QStringList());
    window.show();
    ui.chbAutoFPS->setChecked(false);
    ui.trbFPS->setValue(58); // 50.1 ms

    connect(ui.imgBackGround, &PictureBox::loaded, ui.imgBackGround,
            [&] { cpuAtFrames.push_back(clock.workerCpuMs()); });
    window.btnPlayStopClick(); // the first frame is due at once, the second an interval later
    QVERIFY(waitUntil([&] { return cpuAtFrames.size() >= 2; }));
    window.btnPlayStopClick();

    QVERIFY(cpuAtFrames[0] >= 0);
    const double used = cpuAtFrames[1] - cpuAtFrames[0];
    QVERIFY2(used < 10, qPrintable(QStringLiteral("%1 ms of processor time between two frames 50 ms apart").arg(used)));
}

// Windows' 1 ms timer tick is the whole system's, and a battery's cost: the
// worker holds it while the pendulum swings, and never while it is stopped.
void WorkerTest::holdsSharpWakeUpsOnlyWhileSwinging()
{
    WakeUpCountingClock clock;
    TestServices services;
    Services withClock = services.services();
    withClock.clock = &clock;
    {
        const std::unique_ptr<TfrmMain> started = StartUp::run(withClock);
        QVERIFY(started);
        TfrmMain &window = *started;
        const FormControls ui(window);
        QCOMPARE(services.session.errors, QStringList());
        window.show();
        ui.chbAutoFPS->setChecked(false);
        QCOMPARE(clock.held(), 0);
        for (int round = 0; round < 2; ++round) {
            window.btnPlayStopClick();
            QTRY_COMPARE(clock.held(), 1);
            window.btnPlayStopClick();
            QTRY_COMPARE(clock.held(), 0);
        }
        window.btnPlayStopClick();
        QTRY_COMPARE(clock.held(), 1);
    }
    // The window's end ends the worker, swinging or not.
    QCOMPARE(clock.held(), 0);
}

void WorkerTest::wakesForWhatChangesTheNextPass_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Stop") << "Stop";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("Set FPS checked") << "Set FPS";
}

// The worker asleep until a frame that is due only much later: what changes
// its next pass takes effect at once, long before that sleep would end.
void WorkerTest::wakesForWhatChangesTheNextPass()
{
    QFETCH(QString, change);

    DataFolder folder; // Exit removes the pictures
    folder.unpackPictures();
    StillClock clock(kStart);
    TestServices services;
    Services withClock = services.services();
    withClock.clock = &clock;
    const std::unique_ptr<TfrmMain> started = StartUp::run(withClock);
    QVERIFY(started);
    TfrmMain &window = *started;
    const FormControls ui(window);
    QCOMPARE(services.session.errors, QStringList());
    window.show();
    ui.chbAutoFPS->setChecked(false);

    const quint64 first = ui.imgBackGround->loadCount() + 1;
    window.btnPlayStopClick();
    QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() == first; }));
    QVERIFY(waitUntil([&] { return clock.lastWakeTime() > std::chrono::steady_clock::now(); }));
    const Clock::WakeTime sleepsUntil = clock.lastWakeTime();

    if (change == QLatin1String("Stop")) {
        window.btnPlayStopClick(); // returns with the worker held
        QCOMPARE(ui.btnPlayStop->text(), QStringLiteral("Start"));
        QVERIFY(window.animationState().MoveThread->isPaused());
    } else if (change == QLatin1String("Exit")) {
        window.btnExitClick();
        QCOMPARE(services.session.endings, QList<int>{0});
        QVERIFY(waitUntil([&] { return window.animationState().MoveThread->isPaused(); }));
        QCOMPARE(ui.imgBackGround->loadCount(), first);
    } else {
        ui.chbAutoFPS->setChecked(true);
        QVERIFY(waitUntil([&] { return ui.trbFPS->value() != 40; }));
    }
    QVERIFY2(std::chrono::steady_clock::now() < sleepsUntil, "the worker slept on");
}

// What makes Start's writes safe: once pause() returns, the thread is held
// and touches nothing until it is let go again.
void WorkerTest::pauseReturnsWithTheThreadHeld()
{
    SteppingThread thread;
    thread.resume();
    QVERIFY(waitUntil([&] { return thread.inPass.load(); }));

    thread.release = true;
    thread.pause();
    QVERIFY(!thread.inPass);
    QVERIFY(thread.isPaused());
    const int passes = thread.passes;
    QVERIFY(passes >= 1);

    thread.release = false;
    thread.resume();
    QVERIFY(waitUntil([&] { return thread.inPass.load(); }));
    QCOMPARE(thread.passes.load(), passes);
    thread.release = true;
}

// A step handed to the UI thread has run, and the thread is about to go on:
// it is no longer held, and pause() waits until it is held again.
void WorkerTest::pauseRightAfterAHandOverWaitsForTheHold()
{
    const ThreadControl::PinnedHere here;
    QVERIFY(here.pinned());

    HandingOverThread thread(here.processor());
    thread.resume();
    // Asleep until the thread, which runs only while this one sleeps, has
    // handed its first step over and woken the event loop; then the step runs
    // and this thread keeps the processor.
    while (thread.stepsRun == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    thread.pause();
    const int passes = thread.passesDone;
    QThread::msleep(50); // the thread gets the processor now, if it was still going
    QCOMPARE(thread.passesDone.load(), passes);
    QCOMPARE(thread.stepsRun.load(), passes);
}

// A thread that fell asleep over its step is woken when the step is done.
void WorkerTest::theEndOfASlowStepWakesTheThread()
{
    SlowStepThread thread;
    thread.resume();
    QTRY_VERIFY(thread.passesDone >= 3);
    thread.pause();
}

// One wake ends one sleep: a thread woken once sleeps again on its next pass
// instead of running through pass after pass.
void WorkerTest::aWakeEndsOneSleep()
{
    SleepingThread thread;
    thread.resume();
    for (int wakes = 1; wakes <= 2; ++wakes) {
        thread.wake();
        QTRY_COMPARE(thread.sleepsEnded.load(), wakes);
        QThread::msleep(20); // long enough for a thread that did not sleep again to run many passes
        QCOMPARE(thread.sleepsEnded.load(), wakes);
    }
}

QTEST_MAIN(WorkerTest)
#include "tst_worker.moc"
