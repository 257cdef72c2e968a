// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// What the sliders tell about themselves, the reset key, and the period
// counter, on the real widgets with the keyboard focus where a user puts it.

#include "AnimationState.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "TestServices.h"
#include "WindowFixture.h"

#include <QtTest>

#include <algorithm>

// Drives the shown window's sliders, its reset key and its period counter through the widgets
// themselves, and compares the tooltips, status text and readouts that result. Qt Test calls
// init() before and cleanup() after each data row, so the services and the window are set up again
// every time; the folder is made once. The `_data` functions feed rows to the test function of the
// same name, which reads them with QFETCH. Slider feedback depends on the keyboard focus, so the
// order of setting a value and giving focus matters throughout. Counter tests set the services'
// clock before each click.
class FeedbackTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUpTooltips_data();
    void startUpTooltips();
    void focusedChange_data();
    void focusedChange();
    void resetKey_data();
    void resetKey();
    void sliderWithoutFocusIsLeftAlone();
    void counter_data();
    void counter();
    void readoutShowsItsStart_data();
    void readoutShowsItsStart();
    void newValuePaintsTheReadoutAlone_data();
    void newValuePaintsTheReadoutAlone();
    void spaceDrivesTheCounterFromAnyControl_data();
    void spaceDrivesTheCounterFromAnyControl();

private:
    // The name is the widget's object name, as the data rows spell it. findChild returns null when
    // no QSlider in the window bears it.
    QSlider *slider(const QString &name) const { return m_window->findChild<QSlider *>(name); }
    bool focus(QWidget *widget);
};

void FeedbackTest::initTestCase()
{
    makeFolder();
}

void FeedbackTest::init()
{
    makeServices();
    showWindow();
}

void FeedbackTest::cleanup()
{
    closeWindow();
}

// The result matters: setFocus() on a widget of an inactive window does not make hasFocus() true,
// so callers wrap this in QVERIFY. The Tab reason is part of the test too, as Qt's line edits
// select their whole text when tabbed to.
bool FeedbackTest::focus(QWidget *widget)
{
    widget->setFocus(Qt::TabFocusReason);
    return widget->hasFocus();
}

void FeedbackTest::startUpTooltips_data()
{
    QTest::addColumn<int>("fpsPosition");
    QTest::addColumn<QStringList>("tooltips"); // trbUgol, trbSpeed, trbFPS, trbTormKoeff

    // The position of trbFPS is an interval, and its tooltip is 1000 divided by it: 40 gives 25,
    // and 30 gives 33.3333333333333, fifteen digits unrounded. After a change with the focus on
    // the slider the same 30 reads 33, see focusedChange_data().
    QTest::newRow("start values") << 40 << QStringList{"20°", "28", "25", "20"};
    QTest::newRow("a real quotient") << 30 << QStringList{"20°", "28", "33.3333333333333", "20"};
}

void FeedbackTest::startUpTooltips()
{
    QFETCH(int, fpsPosition);
    QFETCH(QStringList, tooltips);

    m_ui->trbFPS->setValue(fpsPosition); // nothing has the focus: no feedback
    // Writes the tooltips afresh from the current positions. Without this call the tooltip of
    // trbFPS would still be that of the position the window opened with.
    m_window->setInitialHints();
    const QStringList shown{m_ui->trbUgol->toolTip(), m_ui->trbSpeed->toolTip(),
                            m_ui->trbFPS->toolTip(), m_ui->trbTormKoeff->toolTip()};
    QCOMPARE(shown, tooltips);
}

void FeedbackTest::focusedChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");    // 0: dragged to `to`
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");

    QTest::newRow("deviation stepped to 0") << "trbUgol" << 1 << int(Qt::Key_Left) << 0 << "0°" << "Corner: 0°";
    QTest::newRow("deviation dragged") << "trbUgol" << 20 << 0 << 12 << "12°" << "Corner: 12°";
    QTest::newRow("speed stepped") << "trbSpeed" << 59 << int(Qt::Key_Right) << 60 << "60 (rec. 28)"
                                   << "Speed: 60 (rec. 28)";
    // 1000 / 30 is 33.33..., shown as 33 here, unlike in the start-up tooltip.
    QTest::newRow("interval 30: whole quotient") << "trbFPS" << 31 << int(Qt::Key_Left) << 30 << "33 (rec. 25)"
                                                 << "FPS: 33 (rec. 25)";
    // End and Home go to the slider's limits, so these two rows also pin the range of trbFPS to
    // 1..200, with quotients 1000 / 200 = 5 and 1000 / 1 = 1000.
    QTest::newRow("interval 200") << "trbFPS" << 150 << int(Qt::Key_End) << 200 << "5 (rec. 25)"
                                  << "FPS: 5 (rec. 25)";
    QTest::newRow("interval 1") << "trbFPS" << 50 << int(Qt::Key_Home) << 1 << "1000 (rec. 25)"
                                << "FPS: 1000 (rec. 25)";
    QTest::newRow("attenuation dragged") << "trbTormKoeff" << 20 << 0 << 700 << "700 (rec. 20)"
                                         << "Factor of attenuation: 700 (rec. 20)";
}

void FeedbackTest::focusedChange()
{
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);

    QSlider *target = slider(name);
    // Set before the slider has the focus, so that the feedback compared below comes from the key
    // or the drag and not from this preparation.
    target->setValue(from);
    QVERIFY(focus(target));
    if (key) {
        QTest::keyClick(target, Qt::Key(key));
    } else {
        // The steps of a mouse drag: press, move, release. The value is `to` after the release
        // whether or not the slider tracks, since releasing applies a position not yet taken over.
        target->setSliderDown(true);
        target->setSliderPosition(to);
        target->setSliderDown(false);
    }

    QCOMPARE(target->value(), to);
    QCOMPARE(target->toolTip(), tooltip);
    QCOMPARE(m_window->statusText(), status);
}

void FeedbackTest::resetKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("status"); // empty: the status text stays as it was

    QTest::newRow("speed") << "trbSpeed" << 60 << "r" << 28 << "Speed: 28 (rec. 28)";
    QTest::newRow("deviation") << "trbUgol" << 5 << "r" << 20 << "Corner: 20°";
    // The slider goes back to position 40, while the status shows the quotient 1000 / 40 = 25.
    QTest::newRow("interval") << "trbFPS" << 100 << "r" << 40 << "FPS: 25 (rec. 25)";
    QTest::newRow("attenuation") << "trbTormKoeff" << 500 << "r" << 20 << "Factor of attenuation: 20 (rec. 20)";
    // Both cases of the letter arrive as Qt::Key_R; what tells them apart is the event's text.
    QTest::newRow("upper case does nothing") << "trbSpeed" << 60 << "R" << 60 << "";
    // The slider already stands at 28, and QSlider signals a change only when the value differs,
    // so there is nothing to report.
    QTest::newRow("already recommended changes nothing") << "trbSpeed" << 28 << "r" << 28 << "";
}

void FeedbackTest::resetKey()
{
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, to);
    QFETCH(QString, status);

    QSlider *target = slider(name);
    target->setValue(from);
    // Both texts are read before the focus moves. The rows with an empty status therefore also
    // check that taking the focus writes nothing.
    const QString tooltipBefore = target->toolTip();
    const QString statusBefore = m_window->statusText();
    QVERIFY(focus(target));
    QTest::keyClicks(target, typed);

    QCOMPARE(target->value(), to);
    QCOMPARE(m_window->statusText(), status.isEmpty() ? statusBefore : status);
    if (status.isEmpty())
        QCOMPARE(target->toolTip(), tooltipBefore);
}

void FeedbackTest::sliderWithoutFocusIsLeftAlone()
{
    // The shared handler asks which slider has the focus, not which one moved.
    QVERIFY(focus(m_ui->trbUgol));
    // The value becomes 60, yet the tooltip of trbSpeed stays at 28. The handler reports trbUgol
    // instead, which has the focus and still stands at 20, hence "Corner: 20°".
    m_ui->trbSpeed->setValue(60);
    QCOMPARE(m_ui->trbSpeed->toolTip(), QStringLiteral("28"));
    QCOMPARE(m_ui->trbUgol->toolTip(), QStringLiteral("20°"));
    QCOMPARE(m_window->statusText(), QStringLiteral("Corner: 20°"));
}

void FeedbackTest::counter_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<double>("period"); // seconds

    // Clock values count in days, and a day has 86400000 ms: 1000.0 / 86400000 added to the start
    // is one second.
    QTest::newRow("one second") << 0.5 << 0.5 + 1000.0 / 86400000 << 1.0;
    QTest::newRow("a swing's period at speed 28") << 0.5 << 0.5 + 1795.0 / 86400000 << 1.795;
    QTest::newRow("stopped at once") << 0.25 << 0.25 << 0.0;
    // From 0.75 to 1.75 is a whole day, so 86400 s plus 1 s are expected: the date part counts,
    // not just the time of day.
    QTest::newRow("a day and a second") << 0.75 << 1.75 + 1000.0 / 86400000 << 86401.0;
}

void FeedbackTest::counter()
{
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(double, period);

    m_services->clock.set(start);
    // One menu action both starts and stops. This first click takes the start time, disables the
    // box and changes the action's text; the second undoes both and shows the difference in
    // seconds.
    m_window->itmStartCounterClick();
    QCOMPARE(m_ui->edtPeriod->text(), QStringLiteral("Calc."));
    QVERIFY(!m_ui->edtPeriod->isEnabled());
    QCOMPARE(m_ui->itmStartCounter->text(), QStringLiteral("To stop the counter"));

    m_services->clock.set(stop);
    m_window->itmStartCounterClick();
    QVERIFY(m_ui->edtPeriod->isEnabled());
    QCOMPARE(m_ui->itmStartCounter->text(), QStringLiteral("To start the counter"));
    bool isNumber = false;
    const double shown = m_ui->edtPeriod->text().toDouble(&isNumber);
    QVERIFY2(isNumber, qPrintable(m_ui->edtPeriod->text()));
    // Times kept as fractions of a day are rounded: near 1.75 a double's step is about 2.2e-16
    // days, some 2e-11 s, far below this tolerance.
    QVERIFY2(std::abs(shown - period) < 1e-6, qPrintable(m_ui->edtPeriod->text()));
}

void FeedbackTest::readoutShowsItsStart_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("tabbedTo");

    QTest::newRow("decimal point") << QLocale::c() << false;
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("decimal comma, tabbed to") << QLocale(QLocale::German, QLocale::Germany) << true;
}

void FeedbackTest::readoutShowsItsStart()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, tabbedTo);

    // A default-constructed QLocale is a copy of the current default.
    const QLocale saved;
    QLocale::setDefault(locale);
    // A failing QCOMPARE or QVERIFY returns from the function at once. The guard restores the
    // locale on that path too, so later tests do not inherit the decimal comma.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });

    // A period with all fifteen digits, far wider than the box.
    m_services->clock.set(0.5);
    m_window->itmStartCounterClick();
    m_services->clock.set(0.5 + 1795.12345678901 / 86400000);
    m_window->itmStartCounterClick();
    ReadoutBox *readout = m_ui->edtPeriod;
    const QString shown = readout->text();
    // Four significant digits of 1.795 make five characters, "1.795" or "1,795" depending on the
    // locale.
    QCOMPARE(shown.left(5), locale.toString(1.795, 'g', 4));
    QVERIFY2(shown.size() > 12, qPrintable(shown));
    if (tabbedTo) {
        QVERIFY(focus(readout));
        // All is selected and yet the caret is expected at 0 below, so the selection has to run
        // from the end back to the start.
        QCOMPARE(readout->selectedText(), shown); // ready to be copied whole
    }

    // What the box shows starts with the first digit: the caret, and with it
    // the view, sits at the start.
    QCOMPARE(readout->cursorPosition(), 0);
    // QLineEdit settles its horizontal scrolling while painting. Without this rendering the caret
    // rectangle asked for next could belong to an outdated view.
    readout->grab();
    const int caret = readout->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(caret < readout->width() / 2, qPrintable(QStringLiteral("the caret is drawn at x %1").arg(caret)));
}

// Records which widgets get a paint event, and where, in the window's
// coordinates.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget *window)
        : m_window(window)
    {
        // Installed on the application, the filter sees events for all widgets, so eventFilter()
        // has to pick out those of the window. The window is not owned and must outlive the log.
        qApp->installEventFilter(this);
    }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The cast gives null for objects that are no widgets. The ancestor check also keeps
        // mapTo() valid, which needs a parent of the widget: a region at (0, 0) in a child at (10,
        // 20) is logged at (10, 20).
        if (event->type() == QEvent::Paint && widget && (widget == m_window || m_window->isAncestorOf(widget)))
            painted.append({widget->objectName(), static_cast<QPaintEvent *>(event)->region().translated(
                                                      widget->mapTo(m_window, QPoint(0, 0)))});
        // Never consumes the event: the widgets paint as they would without the log.
        return false;
    }
    struct Paint
    {
        QString widget;
        QRegion region;
    };
    QList<Paint> painted;

private:
    QWidget *m_window;
};

void FeedbackTest::newValuePaintsTheReadoutAlone_data()
{
    QTest::addColumn<QString>("readout");

    // The deviation changes with nearly every frame of a swing.
    QTest::newRow("deviation") << QStringLiteral("edtNastUgol");
    QTest::newRow("period") << QStringLiteral("edtPeriod");
}

void FeedbackTest::newValuePaintsTheReadoutAlone()
{
    QFETCH(QString, readout);

    auto *box = m_window->findChild<ReadoutBox *>(readout);
    QVERIFY(box);
    QTRY_VERIFY(!m_window->testAttribute(Qt::WA_PendingUpdate)); // the first paint of the window is over
    // Created after the window's first paint, which would otherwise be logged as painting behind
    // the box.
    PaintLog log(m_window.get());
    box->setText(QStringLiteral("-7°"));
    const auto boxPainted = [&] {
        return std::any_of(log.painted.cbegin(), log.painted.cend(),
                           [&](const PaintLog::Paint &paint) { return paint.widget == readout; });
    };
    // setText() only schedules the paint, so the event loop has to run until it arrives.
    QTRY_VERIFY(boxPainted());
    // Gives paints of other widgets that come a little later time to reach the log before it is
    // examined.
    QTest::qWait(20);
    // The box paints what lies behind its corners itself: nothing behind it
    // is painted again. (Elsewhere the style may animate, as Windows' does
    // its default button.)
    const QRect area(box->mapTo(m_window.get(), QPoint(0, 0)), box->size());
    for (const PaintLog::Paint &paint : std::as_const(log.painted)) {
        // For a child that is not opaque Qt first paints the widgets behind it, and their regions
        // would then overlap the box's area.
        if (paint.widget != readout)
            QVERIFY2(!paint.region.intersects(area), qPrintable(paint.widget));
    }
}

void FeedbackTest::spaceDrivesTheCounterFromAnyControl_data()
{
    QTest::addColumn<QString>("focused");

    // Controls with different uses for the key: Qt's check boxes and push buttons, for instance,
    // take Space as a click by default.
    for (const char *name : {"chbAutoFPS", "trbSpeed", "btnPlayStop", "edtNastUgol"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void FeedbackTest::spaceDrivesTheCounterFromAnyControl()
{
    QFETCH(QString, focused);

    auto *target = m_window->findChild<QWidget *>(focused);
    QVERIFY(focus(target));
    QTest::keyClick(target, Qt::Key_Space);
    QCOMPARE(m_ui->edtPeriod->text(), QStringLiteral("Calc."));
    // The second press stops the counter, so the box is enabled again and the action offers a new
    // start.
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(m_ui->edtPeriod->isEnabled());
    QCOMPARE(m_ui->itmStartCounter->text(), QStringLiteral("To start the counter"));

    // The focused control itself saw nothing, and the pendulum did not start.
    QVERIFY(m_ui->chbAutoFPS->isChecked());
    QCOMPARE(m_window->animationState().Playing, std::uint8_t(0));
}

QTEST_MAIN(FeedbackTest)
#include "tst_feedback.moc"
