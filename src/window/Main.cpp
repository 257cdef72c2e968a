// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Main.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "Clock.h"
#include "DataCleanUp.h"
#include "DataPaths.h"
#include "DesktopWindows.h"
#include "FailureReason.h"
#include "FatalReport.h"
#include "FileSystem.h"
#include "Move.h"
#include "NumberText.h"
#include "PeriodReadout.h"
#include "ReportThrottle.h"
#include "Session.h"
#include "SliderTable.h"
#include "WindowPlacement.h"

#include "ui_TfrmMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QScreen>

void TfrmMain::takeName()
{
    setWindowTitle(kCaption);
    m_services.desktop->setWindowClass(this, kInstance, kWindowClass);
}

bool TfrmMain::loadPictures()
{
    for (const DataFiles::WindowPicture &picture : DataFiles::windowPictures) {
        // A file that is there but is no picture is as good as missing.
        if (!pictureBox(picture.control)->load(*m_services.files, DataPaths::dataFile(picture.file)))
            return false;
    }
    return true;
}

void TfrmMain::finishForm()
{
    // The icon decoded for the application at the start, not decoded again.
    setWindowIcon(QGuiApplication::windowIcon());

    setInitialHints();

    m_moveThread = std::make_unique<TMove>(*this, m_animation);
    m_animation.MoveThread = m_moveThread.get();

    // What start-up told and got past (a refused rename, say) is no reason
    // for a report that comes later.
    FailureReason::take();
}

void TfrmMain::endOnDisplayLoss()
{
    m_exitStatus = 1;
    btnExitClick();
}

void TfrmMain::setInitialHints()
{
    for (const Slider &slider : m_sliders)
        slider.control->setToolTip(slider.row->startHint(slider.control->value()));
}

// Shared by the four sliders: the one with the keyboard focus tells its new
// value in its tooltip and in the status bar.
void TfrmMain::trbUgolChange()
{
    if (m_movingFpsQuietly)
        return; // the search reports for itself
    for (const Slider &slider : m_sliders) {
        if (slider.control->hasFocus()) {
            slider.control->setToolTip(slider.row->hint(slider.control->value()));
            tellStatus(QCoreApplication::translate("SliderTable", slider.row->caption) + slider.control->toolTip());
        }
    }
}

// "r" puts the focused slider back to its recommended value.
void TfrmMain::trbUgolKeyPress(QChar key)
{
    if (key != QLatin1Char('r'))
        return;
    // One slider at most has the focus.
    for (const Slider &slider : m_sliders) {
        if (slider.control->hasFocus())
            slider.control->setValue(slider.row->recommended);
    }
}

// The period counter: a stopwatch in seconds.
void TfrmMain::itmStartCounterClick()
{
    if (CounterStart != 0) {
        m_ui->edtPeriod->setEnabled(true);
        const double period = m_services.clock->now() * Clock::kSecondsPerDay - CounterStart;
        m_ui->edtPeriod->setText(NumberText::real(period));
        m_ui->itmStartCounter->setText(tr("To start the counter"));
        CounterStart = 0;
        const QString spoken = NumberText::spoken(period);
        const QString mean = m_periods->counted(period);
        //: Spoken by a screen reader: the measured period of the swing, %1 its seconds.
        m_announcer->say(Announcer::Counter, (spoken == QLatin1String("1") ? tr("Period %1 second").arg(spoken)
                                                                            //: Spoken: the measured period, %1 seconds with a fraction.
                                                                            : tr("Period %1 seconds").arg(spoken))
                                                 + mean);
    } else {
        //: The period box while the counter runs ("calculating"); the box is narrow: 5 characters at most.
        m_ui->edtPeriod->setText(tr("Calc."));
        CounterStart = m_services.clock->now() * Clock::kSecondsPerDay;
        m_ui->itmStartCounter->setText(tr("To stop the counter"));
        m_ui->edtPeriod->setEnabled(false);
        //: Spoken by a screen reader as the period counter starts.
        m_announcer->say(Announcer::Counter, tr("Counting the period"));
    }
}

void TfrmMain::showCentred()
{
    // The layout fixes the window's size, and with it the hints the window
    // manager decides the frame by, as the window is shown: fix it first.
    ensurePolished();
    layout()->activate();
    // Centred by its frame, which the window manager tells before the window
    // is shown; without one there is no frame. Placed by its own rectangle,
    // not move(): where the system has told Qt of a frame already (Windows),
    // move() would count it in a second time.
    const QMargins frame = m_services.desktop->frameExtents(this);
    setGeometry(QRect(WindowPlacement::centred(size(), frame, screen()->availableGeometry()), size()));
    show();
}

void TfrmMain::setHelpVisible(bool visible)
{
    // A widget shown on its own asks the X server where the pointer is, to
    // learn whether it is now under it; shown with the panel they lie on, the
    // help texts ask once for all of them. Nothing on the panel takes the
    // focus, and the picture under them is repainted whole as they show.
    QWidget *panel = m_ui->pnlVideo;
    const bool withPanel = visible && panel->isVisible();
    if (withPanel)
        panel->hide();
    for (QLabel *label : helpLabels())
        label->setVisible(visible);
    if (withPanel)
        panel->show();
}

void TfrmMain::btnPlayStopClick()
{
    if (m_animation.Playing == 1) {
        m_animation.Playing = 0;
        m_ui->btnPlayStop->setText(tr("Start"));
        setHelpVisible(true);
        const QString prompt = DataPaths::dataFile(DataFiles::helpPicture);
        if (!m_services.files->exists(prompt)
            || !m_ui->imgBackGround->load(*m_services.files, prompt)) {
            FatalReport(Messages::promptMissing);
            return;
        }
        m_animation.MoveThread->pause();
        m_lagReports->cancel();
        //: Spoken by a screen reader.
        m_announcer->say(Announcer::Pendulum, tr("Pendulum stopped"));
    } else {
        m_animation.Playing = 1;
        m_ui->btnPlayStop->setText(tr("Stop"));
        setHelpVisible(false);
        // The worker is held (created paused, or paused by Stop): these are ours now.
        m_animation.Amplitude = 1.0;
        m_animation.NextFrameTime = m_services.clock->now();
        m_animation.MoveThread->resume();
        //: Spoken by a screen reader.
        m_announcer->say(Announcer::Pendulum, tr("Pendulum swings"));
    }
    m_ui->itmStart->setText(m_ui->btnPlayStop->text());
}

bool TfrmMain::showFrame(std::int32_t frameNo)
{
    if (!m_services.files->exists(DataPaths::frameFile("Data", frameNo))
        || !m_ui->imgBackGround->load(*m_services.files, DataPaths::frameFile(DataFiles::directory, frameNo))) {
        m_animation.Playing = 0;
        FatalReport(Messages::framesMissing);
        return false;
    }
    // A slow swing shows the same deviation many frames running: setting the
    // text the box already has would change nothing but lay it out and paint
    // it once more.
    const QString readout = NumberText::whole(frameNo - 20) + QStringLiteral("\u00b0");
    if (readout != m_ui->edtNastUgol->text()) {
        // Up to a frame's rate: a screen reader reads it when asked, not as it changes.
        const Accessibility::Quiet quiet(m_ui->edtNastUgol);
        m_ui->edtNastUgol->setText(readout);
    }
    return true;
}

// The worker's texts: lag, and the search's result.
void TfrmMain::setStatusText(const QString &text)
{
    if (text == m_statusText->text())
        return;
    m_statusText->setText(text);
    if (text.isEmpty())
        return;
    if (m_searchReportDue) {
        m_searchReportDue = false;
        m_announcer->say(Announcer::Status, text);
    } else {
        m_lagReports->reported(text);
    }
}

void TfrmMain::reportDelay(std::int64_t steps)
{
    //: Status text: the frames are late, by %1 frame intervals ("Delay" here is lag, not damping).
    setStatusText(tr("Delay of %1 steps!").arg(NumberText::whole(steps)));
}

void TfrmMain::reportSearchResult()
{
    setStatusText(QString());
    const SliderRow &fps = SliderTable::row("trbFPS");
    m_ui->trbFPS->setToolTip(fps.hint(fpsPosition()));
    //: Status text: the automatic search for the frame rate has ended; %1 frames per second.
    setStatusText(tr("Calculation fps, result: %1").arg(fps.value(fpsPosition())));
}

void TfrmMain::framesOnTime()
{
    m_lagReports->ended();
}

// A status text that answers what the user just did: read out at once.
void TfrmMain::tellStatus(const QString &text)
{
    if (text == m_statusText->text())
        return;
    m_statusText->setText(text);
    m_announcer->say(Announcer::Status, text);
}

int TfrmMain::fpsPosition() const
{
    return m_ui->trbFPS->value();
}

void TfrmMain::moveFpsPosition(int position)
{
    m_movingFpsQuietly = true;
    // Once a pass while the search runs: the search tells its result itself.
    const Accessibility::Quiet quiet(m_ui->trbFPS);
    m_ui->trbFPS->setValue(position); // QSlider clamps to its range and ignores a position it already has
    m_movingFpsQuietly = false;
}

bool TfrmMain::autoFpsChecked() const
{
    return m_ui->chbAutoFPS->isChecked();
}

void TfrmMain::uncheckAutoFps()
{
    if (m_ui->chbAutoFPS->hasFocus()) {
        // Under the focus the bare state change is heard without the box's
        // name (and more than once): the program says it whole, once.
        {
            const Accessibility::Quiet quiet(m_ui->chbAutoFPS);
            m_ui->chbAutoFPS->setChecked(false);
        }
        m_announcer->say(Announcer::Option, tr("Set FPS not checked"));
    } else {
        m_ui->chbAutoFPS->setChecked(false);
    }
    m_searchReportDue = true; // the search has ended; its result comes next
}

QString TfrmMain::statusText() const
{
    return m_statusText->text();
}

void TfrmMain::FormClose()
{
    if (m_animation.Playing == 1)
        btnPlayStopClick();
}

// The window has one size. A window manager may offer full screen or
// maximise all the same (openbox offers full screen to every window): the
// window asks to be put back at once.
void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    const Qt::WindowStates refused = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (event->type() == QEvent::WindowStateChange && (windowState() & refused))
        setWindowState(windowState() & ~refused);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    btnExitClick();
}

void TfrmMain::btnExitClick()
{
    // First, so that a swinging worker neither shows nor misses a deleted frame.
    m_animation.Playing = 0;
    if (m_moveThread)
        m_moveThread->wake();
    cleanUpData(*m_services.files);
    m_services.session->end(m_exitStatus);
}

void TfrmMain::FatalReport(const QString &message)
{
    const bool shown = isVisible();
    m_services.session->showError(shown ? this : nullptr, FatalReportText(message), FailureReason::take());
    // Once the window is up, ending the program goes through Exit.
    if (shown)
        btnExitClick();
    else
        m_services.session->end(0);
}
