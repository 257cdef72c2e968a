// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The search for the shortest frame interval: single steps from a table, and
// one whole search on the real window and worker with the real clock.

#include "AnimationState.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "Move.h"
#include "StartUp.h"
#include "TestServices.h"
#include "Clock.h"

#include <QtTest>

// Checks how the search narrows down the frame interval, first one pass at a time and then from
// Start to result. The step test sets the slider, the check box and the two marks in the window's
// animation state, calls TMove::searchStep directly on the test's own thread and compares what the
// pass left behind. The whole search goes through the Start button instead, with the system clock
// in place of the fake one. Both tests build their window with StartUp::run, after initTestCase
// has unpacked the pictures.
class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void step_data();
    void step();
    void wholeSearchOnTheRealClock();

private:
    std::unique_ptr<DataFolder> m_folder;
};

void SearchTest::initTestCase()
{
    m_folder = std::make_unique<DataFolder>();
    m_folder->unpackPictures();
}

void SearchTest::step_data()
{
    // An on-time pass shortens the interval by 1 and keeps the new position as the lowered mark; a
    // late one lengthens it by 1 and keeps the raised mark. The search ends once the marks are at
    // most 4 apart, whichever is larger.
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("lowered");
    QTest::addColumn<int>("lagging");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("searching");
    QTest::addColumn<int>("newPosition");
    QTest::addColumn<int>("newRaised");
    QTest::addColumn<int>("newLowered");
    QTest::addColumn<bool>("stillSearching");
    QTest::addColumn<QString>("tooltip"); // empty: the start-up tooltip stays
    QTest::addColumn<QString>("status");  // empty: the status stays

    // The marks start at 0, so 0 against 39 is far apart and this first pass cannot end the
    // search.
    QTest::newRow("first pass after the first Start") << 0 << 0 << 0 << 40 << true
        << 39 << 0 << 39 << true << "" << "";
    QTest::newRow("late frame lengthens") << 0 << 20 << 1 << 30 << true
        << 31 << 31 << 20 << true << "" << "";
    // On time at 16 gives 15, and 16 - 15 = 1 ends the search. The slider then gets a margin of
    // 10, and 1000 / 25 = 40 is the result.
    QTest::newRow("ends at 15 with the margin") << 16 << 20 << 0 << 16 << true
        << 25 << 16 << 15 << false << "40 (rec. 25)" << "Calculation fps, result: 40";
    QTest::newRow("on time at position 1 stays 1") << 100 << 50 << 0 << 1 << true
        << 1 << 100 << 1 << true << "" << "";
    // The raised mark stops at 200, and 200 - 197 = 3 ends the search. The margin is cut off at
    // 200 as well, hence 1000 / 200 = 5.
    QTest::newRow("late at position 200 stays 200, margin too") << 50 << 197 << 1 << 200 << true
        << 200 << 200 << 197 << false << "5 (rec. 25)" << "Calculation fps, result: 5";
    // Marks left by an earlier search still count: 24 - 21 = 3. The slider goes to 21 + 10 = 31,
    // and 1000 / 31 is cut to 32.
    QTest::newRow("checked again with close marks ends at once") << 24 << 20 << 0 << 22 << true
        << 31 << 24 << 21 << false << "32 (rec. 25)" << "Calculation fps, result: 32";
    QTest::newRow("marks 4 apart end it") << 24 << 30 << 0 << 21 << true
        << 30 << 24 << 20 << false << "33 (rec. 25)" << "Calculation fps, result: 33";
    QTest::newRow("marks -4 apart end it") << 0 << 24 << 1 << 19 << true
        << 30 << 20 << 24 << false << "33 (rec. 25)" << "Calculation fps, result: 33";
    QTest::newRow("marks 5 apart go on") << 25 << 30 << 0 << 21 << true
        << 20 << 25 << 20 << true << "" << "";
    QTest::newRow("marks -5 apart go on") << 0 << 25 << 1 << 19 << true
        << 20 << 20 << 25 << true << "" << "";
    // These marks are close enough to end a search, so the unchecked box alone must keep the pass
    // from touching them.
    QTest::newRow("unchecked by hand does nothing") << 24 << 20 << 0 << 22 << false
        << 22 << 24 << 20 << false << "" << "";
}

void SearchTest::step()
{
    QFETCH(int, raised);
    QFETCH(int, lowered);
    QFETCH(int, lagging);
    QFETCH(int, position);
    QFETCH(bool, searching);
    QFETCH(int, newPosition);
    QFETCH(int, newRaised);
    QFETCH(int, newLowered);
    QFETCH(bool, stillSearching);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);

    TestServices services;
    const std::unique_ptr<TfrmMain> started = StartUp::run(services.services());
    QVERIFY(started);
    TfrmMain &window = *started;
    const FormControls ui(window);
    QCOMPARE(services.session.errors, QStringList());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui.trbFPS->setValue(position);
    ui.trbFPS->setFocus(); // a user's change would now report "FPS: ..."; the worker's must not
    QVERIFY(ui.trbFPS->hasFocus());
    ui.chbAutoFPS->setChecked(searching);
    // Read after the slider and the box are set, so that a text changed by the setup is not put
    // down to the pass.
    const QString startTooltip = ui.trbFPS->toolTip();
    const QString startStatus = window.statusText();
    window.animationState().RaisedInterval = raised;
    window.animationState().LoweredInterval = lowered;
    window.animationState().Lagging = std::uint8_t(lagging);

    TMove::searchStep(window, window.animationState());

    QCOMPARE(ui.trbFPS->value(), newPosition);
    QCOMPARE(window.animationState().RaisedInterval, newRaised);
    QCOMPARE(window.animationState().LoweredInterval, newLowered);
    QCOMPARE(ui.chbAutoFPS->isChecked(), stillSearching);
    QCOMPARE(ui.trbFPS->toolTip(), tooltip.isEmpty() ? startTooltip : tooltip);
    QCOMPARE(window.statusText(), status.isEmpty() ? startStatus : status);
}

void SearchTest::wholeSearchOnTheRealClock()
{
    TestServices services;
    // The services get a plain pointer to this clock, so it is declared before the window and
    // destroyed after it.
    const std::unique_ptr<Clock> clock = Clock::system();
    Services real = services.services();
    real.clock = clock.get();
    const std::unique_ptr<TfrmMain> started = StartUp::run(real);
    QVERIFY(started);
    TfrmMain &window = *started;
    const FormControls ui(window);
    QCOMPARE(services.session.errors, QStringList());
    window.show();
    QVERIFY(ui.chbAutoFPS->isChecked());

    window.btnPlayStopClick();
    QVERIFY(waitUntil([&] { return !ui.chbAutoFPS->isChecked(); }, 60000));

    // The range comes first: a position of 0 would make the division below invalid.
    QVERIFY(ui.trbFPS->value() >= 1 && ui.trbFPS->value() <= 200);
    const QString result = QString::number(1000 / ui.trbFPS->value());
    QCOMPARE(window.statusText(), QStringLiteral("Calculation fps, result: ") + result);
    QCOMPARE(ui.trbFPS->toolTip(), result + QStringLiteral(" (rec. 25)"));
    // The pendulum swings on at the interval found.
    const quint64 shown = ui.imgBackGround->loadCount();
    QVERIFY(waitUntil([&] { return ui.imgBackGround->loadCount() > shown + 5; }));
    QCOMPARE(window.animationState().Playing, std::uint8_t(1));
    QVERIFY(services.session.errors.isEmpty());
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
