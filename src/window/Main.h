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
class DataStartUp;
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
// and the commands behind the buttons, menus and hot keys.
class TfrmMain : public QMainWindow, public MoveView
{
    Q_OBJECT

public:
    explicit TfrmMain(const Services &services, QWidget *parent = nullptr);
    ~TfrmMain() override;

    void FormCreate();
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

    // Ending asked for from outside (a termination signal, the display gone):
    // runs Exit. During start-up the unpacking is stopped first; a start-up
    // that is reporting its failure ends without clean-up, as such a report
    // does.
    void endOnRequest();
    // The same, for the display gone: the program then ends with status 1.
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

    // Who the window is to the desktop and to a second copy.
    inline static const QString kCaption = QStringLiteral("Zavirel");
    inline static const QByteArray kInstance = QByteArrayLiteral("zavirel");
    inline static const QByteArray kWindowClass = QByteArrayLiteral("TfrmMain");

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
    bool prepareDataPackage();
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
    std::unique_ptr<DataStartUp> m_startUp;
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
    bool m_checksPassed = false;    // start-up's checks before the form is built
    int m_exitStatus = 0;           // 1 once the display is gone
    bool m_startedUp = false;       // start-up complete: Exit may clean up
    bool m_endRequested = false;    // an end asked for while starting up
    bool m_reportingStartUp = false; // a start-up failure's box is up
    double CounterStart = 0; // the clock in seconds when the period counter started; 0 while idle
};
