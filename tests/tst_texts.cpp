// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The program's texts and numbers: the report's text and how real numbers
// read in the user's locale.

#include "FatalReport.h"
#include "NumberText.h"

#include <QtTest>

// Compares the report's text byte by byte and checks how real numbers are written under two
// locales. Both tests are driven by tables, and the number test changes the application's default
// locale for the length of one row.
class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void reportText_data();
    void reportText();
    void realNumbers_data();
    void realNumbers();
};

void TextsTest::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("utf8");

    // The two escaped bytes are one Cyrillic letter in UTF-8, so the header has 31 bytes but 30
    // characters. The line feed comes before the carriage return.
    const QByteArray header = "\"It is a good day to die.\" (\xd1\x81)\n\r";
    QTest::newRow("with closing note") << Messages::framesMissing
        << header + "Graphic files of movement of a pendulum are not found. The program will be closed.";
    QTest::newRow("a running copy has none") << Messages::alreadyRunning
        << header + "The program is already running.";
}

void TextsTest::reportText()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, utf8);

    const QString text = FatalReportText(message);
    QCOMPARE(text.toUtf8(), utf8);
    // Character 10 is the line feed; counting from 0, its index equals the header's length.
    QCOMPARE(text.indexOf(QChar(10)), 30); // the header is 30 characters
}

void TextsTest::realNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("fifteen digits") << point << 1000.0 / 30 << "33.3333333333333";
    QTest::newRow("whole value") << point << 25.0 << "25";
    QTest::newRow("no trailing zeros") << point << 1.5 << "1.5";
    QTest::newRow("negative") << point << -0.25 << "-0.25";
    QTest::newRow("zero") << point << 0.0 << "0";
    QTest::newRow("comma: fifteen digits") << comma << 1000.0 / 30 << "33,3333333333333";
    QTest::newRow("comma: whole value") << comma << 25.0 << "25";
    QTest::newRow("comma: negative") << comma << -0.25 << "-0,25";
    // German usage would group this as 12.345,5, so the row shows that no separator is put in.
    QTest::newRow("comma: no grouping") << comma << 12345.5 << "12345,5";
}

void TextsTest::realNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    // A default-constructed QLocale is a copy of the current default.
    const QLocale saved;
    QLocale::setDefault(locale);
    // A failing QCOMPARE returns from the function early; the guard still puts the locale back for
    // the next row.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    QCOMPARE(NumberText::real(value), text);
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
