#pragma once

#include "Services.h"
#include "ui_TfrmMain.h"

#include <QMainWindow>

#include <atomic>
#include <cstdint>

class QLabel;

// The main window: the pendulum's picture area, the options, the readouts,
// and the commands behind the buttons, menus and hot keys.
class TfrmMain : public QMainWindow, public Ui::TfrmMain
{
    Q_OBJECT

public:
    // The controls the worker reads at every use, mirrored by the UI thread
    // whenever they change so the worker never touches a widget.
    struct ControlValues
    {
        std::atomic<int> ugol{0};
        std::atomic<int> speed{0};
        std::atomic<int> fps{1};
        std::atomic<int> tormKoeff{0};
        std::atomic<bool> autoFps{false};
        std::atomic<bool> tormoza{false};
    };

    explicit TfrmMain(const Services &services, QWidget *parent = nullptr);
    ~TfrmMain() override;

    void FormCreate();
    void FormClose();
    void btnPlayStopClick();
    void btnExitClick();
    void trbUgolChange();
    void trbUgolKeyPress(QChar key);
    void itmStartCounterClick();
    void FatalReport(const QString &message);

    // Ending asked for from outside (a termination signal, the display gone):
    // runs Exit once start-up is complete. A start-up that is still under way
    // finishes first; one that is reporting its failure ends without clean-up,
    // as such a report does.
    void endOnRequest();

    // The sliders' tooltips as they read at start-up.
    void setInitialHints();

    // Shows the window centred on the desktop.
    void showCentred();

    // For the worker, on the UI thread.
    bool showFrame(std::int32_t frameNo);
    void setStatusText(const QString &text);
    QString statusText() const;
    // Moves the frame-interval slider for the worker: clamped to its range,
    // and without the feedback a user's change gets.
    void setFpsPositionForWorker(int position);
    const ControlValues &controls() const { return m_controls; }
    const Services &services() const { return m_services; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool prepareDataPackage();
    void setHelpVisible(bool visible);
    void pinLayoutFont();
    bool isOwnWidget(const QWidget *widget) const;
    void fitHelpLabels();
    void describeForScreenReaders();
    void describeFrameInterval();
    void mirrorControls();

    Services m_services;
    ControlValues m_controls;
    QFont m_layoutFace;
    QLabel *m_statusMessages = nullptr;
    QLabel *m_statusText = nullptr;
    bool m_movingFpsForWorker = false;
    bool m_startedUp = false;       // start-up complete: Exit may clean up
    bool m_endRequested = false;    // an end asked for while starting up
    bool m_reportingStartUp = false; // a start-up failure's box is up
    double CounterStart = 0; // the clock x 100000 when the period counter started; 0 while idle
};

// The one main window, for the worker.
extern TfrmMain *frmMain;
