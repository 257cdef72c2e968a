// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The record of periods counted by hand: what it keeps, its mean and spread,
// and the mean against the swing's own period.

#include "Move.h"
#include "PeriodRecord.h"

#include <QtTest>

#include <vector>

// Checks the arithmetic of a small record of measured periods, and the swing period that a speed
// gives. The table-driven tests come in pairs: a _data slot fills the rows, and Qt Test runs the
// slot of the same name once for each row. Every test builds its own record, so none depends on
// another having run. The metatype declaration lets a vector of doubles serve as a column of such
// a table.
Q_DECLARE_METATYPE(std::vector<double>)

class PeriodRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void keepsTheLatestTen();
    void clearEmptiesIt();
    void ownPeriod_data();
    void ownPeriod();
};

void PeriodRecordTest::figures_data()
{
    QTest::addColumn<std::vector<double>>("periods");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("deviation"); // -1: none
    QTest::addColumn<double>("offset");    // percent from 1.795 s

    QTest::newRow("one period: no spread") << std::vector<double>{1.8} << 1.8 << -1.0 << (1.8 - 1.795) / 1.795 * 100;
    // The divisor is the count less one: the squares 0.01 + 0.01 over 1 give a root of 0.1414,
    // where dividing by two would give 0.1.
    QTest::newRow("two") << std::vector<double>{1.7, 1.9} << 1.8 << 0.141421356237 << (1.8 - 1.795) / 1.795 * 100;
    QTest::newRow("three") << std::vector<double>{1.801, 1.79, 1.812} << 1.801 << 0.011 << (1.801 - 1.795) / 1.795 * 100;
    // A spread of zero is a value, unlike the missing spread of a single period.
    QTest::newRow("all alike") << std::vector<double>{1.795, 1.795, 1.795} << 1.795 << 0.0 << 0.0;
    QTest::newRow("below the own period") << std::vector<double>{1.6, 1.6} << 1.6 << 0.0 << (1.6 - 1.795) / 1.795 * 100;
}

void PeriodRecordTest::figures()
{
    QFETCH(std::vector<double>, periods);
    QFETCH(double, mean);
    QFETCH(double, deviation);
    QFETCH(double, offset);

    PeriodRecord record;
    for (double period : periods)
        record.add(period);
    QCOMPARE(record.count(), periods.size());
    QVERIFY(record.mean().has_value());
    // An absolute tolerance, since QCOMPARE's relative one leaves no room for rounding where 0.0
    // is expected.
    QVERIFY(qAbs(*record.mean() - mean) < 1e-9);
    if (deviation < 0) {
        QVERIFY(!record.standardDeviation().has_value());
    } else {
        QVERIFY(record.standardDeviation().has_value());
        QVERIFY2(qAbs(*record.standardDeviation() - deviation) < 1e-9,
                 qPrintable(QString::number(*record.standardDeviation(), 'g', 15)));
    }
    QVERIFY(qAbs(*record.meanOffsetPercent(1.795) - offset) < 1e-9);
    QVERIFY(!record.meanOffsetPercent(0).has_value()); // no swing, no comparison
}

void PeriodRecordTest::keepsTheLatestTen()
{
    PeriodRecord record;
    for (int i = 1; i <= 12; ++i)
        record.add(i);
    QCOMPARE(record.count(), PeriodRecord::kKept);
    // Of 1 to 12 the oldest two are dropped, leaving 3 to 12 in order of arrival: 75 / 10 = 7.5.
    QCOMPARE(record.periods().front(), 3.0);
    QCOMPARE(record.periods().back(), 12.0);
    QCOMPARE(*record.mean(), 7.5);
}

void PeriodRecordTest::clearEmptiesIt()
{
    PeriodRecord record;
    record.add(1.8);
    record.add(1.7);
    record.clear();
    QVERIFY(record.isEmpty());
    QVERIFY(!record.mean().has_value());
    QVERIFY(!record.standardDeviation().has_value());
    QVERIFY(!record.meanOffsetPercent(1.795).has_value());
    record.add(1.9);
    // Had the earlier periods still counted, the mean would be 1.8.
    QCOMPARE(*record.mean(), 1.9);
}

void PeriodRecordTest::ownPeriod_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("seconds");

    // In the swinging rows speed times seconds stays near 50.265482, so 28 gives 1.795196 and
    // doubling the speed halves the period.
    QTest::newRow("recommended speed") << 28 << 1.795196;
    QTest::newRow("twice as fast") << 56 << 0.897598;
    QTest::newRow("fastest") << 100 << 0.502655;
    QTest::newRow("slowest that swings") << 1 << 50.265482;
    QTest::newRow("no swing") << 0 << 0.0;
}

void PeriodRecordTest::ownPeriod()
{
    QFETCH(int, speed);
    QFETCH(double, seconds);
    // The expected seconds are written to six decimals, hence the wider tolerance.
    QVERIFY2(qAbs(TMove::ownPeriod(speed) - seconds) < 1e-6, qPrintable(QString::number(TMove::ownPeriod(speed), 'g', 15)));
}

QTEST_GUILESS_MAIN(PeriodRecordTest)
#include "tst_periodrecord.moc"
