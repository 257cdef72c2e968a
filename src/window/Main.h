// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "AnimationState.h"
#include "MoveView.h"
#include "Services.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Announcer;
class DesktopWindows;
class HelpWindow;
class PeriodReadout;
class PeriodRecord;
class PictureBox;
class QLabel;
class QSlider;
class ReportThrottle;
class TMove;
struct SliderRow;
class WindowEvents;

namespace Ui {
class TfrmMain;
}

// The main window: the pendulum's picture area, the options, the readouts,
// and the commands behind the buttons, menus and hot keys. Made by the
// program's start-up (app/StartUp), which gives it its name, its pictures
// and its worker in turn.
class TfrmMain : public QMainWindow, public MoveView
{
    Q_OBJECT

public:
    // Who the window is to the desktop and to a second copy.
    inline static const QString kCaption = QStringLiteral("Zavirel");
    inline static const QByteArray kInstance = QByteArrayLiteral("zavirel");
    inline static const QByteArray kWindowClass = QByteArrayLiteral("TfrmMain");

    // Builds the window; its caption is the layout's until takeName().
    explicit TfrmMain(const Services &services, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Every window of the program carries its icon and class, an error box
    // as much as this one: before any is made.
    static void presentProgram(DesktopWindows &desktop);
    // The caption "Zavirel" and the window class: from now on a second copy
    // finds this one.
    void takeName();
    // The icons and the help picture from "data"; false when one is missing
    // or no picture.
    bool loadPictures();
    // The window's icon, the sliders' first tooltips and the worker, held.
    void finishForm();

    void FormClose();
    void btnPlayStopClick() override;
    void btnExitClick();
    void trbUgolChange();
    void trbUgolKeyPress(QChar key);
    void itmStartCounterClick();
    void itmClearRecordClick();
    void itmHelpClick();
    void itmAboutClick();
    // What About says: the version, the licence and Qt's version.
    static QString aboutText();
    // The periods counted in this run.
    const PeriodRecord &periodRecord() const;
    void FatalReport(const QString &message);

    // The display gone: Exit, and then the program ends with status 1.
    void endOnDisplayLoss();

    // The sliders' tooltips as they read at start-up.
    void setInitialHints();

    // Shows the window centred on the desktop.
    void showCentred();

    // The text of status panel 1.
    QString statusText() const;
    const Services &services() const { return m_services; }
    // The state the window shares with its worker.
    AnimationState &animationState() { return m_animation; }
    const AnimationState &animationState() const { return m_animation; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class WindowEvents;

    // The worker's view of the window.
    const Controls &controls() const override { return m_controls; }
    const Clock &clock() const override { return *m_services.clock; }
    bool showFrame(std::int32_t frameNo) override;
    void reportDelay(std::int64_t steps) override;
    void framesOnTime() override;
    int fpsPosition() const override;
    void moveFpsPosition(int position) override;
    bool autoFpsChecked() const override;
    void uncheckAutoFps() override;
    void reportSearchResult() override;

    // The worker's texts: lag, and the search's result.
    void setStatusText(const QString &text);
    std::array<QLabel *, 5> helpLabels() const;
    void setHelpVisible(bool visible);
    void pinLayoutFont();
    bool isOwnWidget(const QWidget *widget) const;
    void fitHelpLabels();
    void describeForScreenReaders();
    // A slider of the form, and its row of the slider table.
    struct Slider
    {
        const SliderRow *row;
        QSlider *control;
    };
    const Slider *sliderOf(const QObject *object) const;
    PictureBox *pictureBox(const char *name) const;
    void describeSlider(const Slider &slider);
    void tellStatus(const QString &text);
    void mirrorControls();
    void wireClassroom();

    std::unique_ptr<Ui::TfrmMain> m_ui; // the form's controls, by the names the layout gives them
    Services m_services;
    Controls m_controls;
    std::vector<Slider> m_sliders; // in the order of the slider table
    AnimationState m_animation;
    std::unique_ptr<WindowEvents> m_events;
    std::unique_ptr<TMove> m_moveThread;
    QFont m_layoutFace;
    QLabel *m_statusMessages = nullptr;
    QLabel *m_statusText = nullptr;
    Announcer *m_announcer = nullptr;       // what a screen reader says
    ReportThrottle *m_lagReports = nullptr; // lag, said while it goes on
    PeriodReadout *m_periods = nullptr;     // the record of periods, told by the period box
    HelpWindow *m_help = nullptr;           // made when first asked for
    bool m_searchReportDue = false;         // the search has ended and reports next
    bool m_movingFpsQuietly = false; // the search moves the slider: no feedback
    int m_exitStatus = 0;           // 1 once the display is gone
    double CounterStart = 0; // the clock in seconds when the period counter started; 0 while idle
};
