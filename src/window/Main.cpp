#include "Main.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "Clock.h"
#include "DataCleanUp.h"
#include "DataPaths.h"
#include "DataStartUp.h"
#include "DesktopWindows.h"
#include "FatalReport.h"
#include "FileSystem.h"
#include "FocusFrameStyle.h"
#include "Move.h"
#include "NumberText.h"
#include "ReportThrottle.h"
#include "Session.h"
#include "SliderTable.h"
#include "TerminationSignals.h"
#include "TickMarkStyle.h"
#include "Version.h"
#include "WindowEvents.h"
#include "WindowPlacement.h"

#include "ui_TfrmMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QLabel>
#include <QScreen>

#include <chrono>

namespace {

const QString kCaption = QStringLiteral("Zavirel");
const QByteArray kInstance = QByteArrayLiteral("zavirel");
const QByteArray kWindowClass = QByteArrayLiteral("TfrmMain");
const QString kCredit = QStringLiteral("Zavirel " ZAVIREL_VERSION " \u2014 a damped pendulum, drawn frame by frame");

// A sighted user reads the hot keys on the picture; a screen reader, with the window.
const QString kHotKeysSpoken = QStringLiteral(
    "Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, "
    "Escape ends the program.");
// Lag is read out when it begins and then at most this often while it goes
// on; a busy machine would otherwise fill what a screen reader says with it.
constexpr std::chrono::seconds kLagReportInterval{30};
// Frames on time for this long end the lag.
constexpr std::chrono::seconds kLagEndsAfter{1};
const QString kFramesOnTime = QStringLiteral("Frames on time");

QIcon programIcon()
{
    QIcon icon;
    for (int size : {ZAVIREL_WINDOW_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/zavirel-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

TfrmMain::TfrmMain(const Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_services(services)
    , m_startUp(std::make_unique<DataStartUp>(m_services, kWindowClass, kCaption))
{
    // Every window of the program carries its icon and class, a box as much as this one.
    QGuiApplication::setWindowIcon(programIcon());
    m_services.desktop->setProgramWindowClass(kInstance, kWindowClass);
    if (m_services.termination)
        connect(m_services.termination, &TerminationSignals::received, this, &TfrmMain::endOnRequest);
    // The checks up to the unpacker's start need none of the form: they come
    // first, and the form is built while the archive unpacks.
    if (const QString problem = m_startUp->checkAndStartUnpacking(); !problem.isEmpty()) {
        m_animation.Playing = 0;
        FatalReport(problem);
    } else {
        m_checksPassed = true;
    }
    Accessibility::install();
    m_ui->setupUi(this);
    for (PictureBox *picture : findChildren<PictureBox *>())
        picture->setDoubleSizeName(DataPaths::doubleSize);
    for (const SliderRow &row : SliderTable::rows()) {
        auto *slider = findChild<QSlider *>(QLatin1String(row.control));
        if (!slider)
            qFatal("the form has no slider %s", row.control);
        m_sliders.push_back({&row, slider});
    }

    // Fixed size, minimize but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_ui->centralwidget->setFixedSize(643, 404);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_statusMessages = new QLabel(QStringLiteral("Messages"), m_ui->sbrMain);
    m_statusMessages->setObjectName(QStringLiteral("sbrMainMessages"));
    m_statusMessages->setFixedWidth(65);
    m_statusText = new QLabel(m_ui->sbrMain);
    m_statusText->setObjectName(QStringLiteral("sbrMainText"));
    m_statusText->setMinimumWidth(50);
    m_statusText->setText(kCredit);
    m_ui->sbrMain->addWidget(m_statusMessages);
    m_ui->sbrMain->addWidget(m_statusText, 1);
    m_announcer = new Announcer(m_ui->sbrMain);
    m_lagReports = new ReportThrottle([this](const QString &report) { m_announcer->say(Announcer::Lag, report); },
                                      kFramesOnTime, kLagReportInterval, kLagEndsAfter, this);

    pinLayoutFont();

    // The help labels sit on our own light picture, whatever the desktop theme.
    for (QLabel *label : helpLabels()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
        label->setPalette(palette);
    }
    fitHelpLabels();
    describeForScreenReaders();
    auto *buttonStyle = new FocusFrameStyle;
    buttonStyle->setParent(this);
    for (QPushButton *button : {m_ui->btnPlayStop, m_ui->btnExit})
        button->setStyle(buttonStyle);
    auto *sliderStyle = new TickMarkStyle;
    sliderStyle->setParent(this);
    for (const Slider &slider : m_sliders)
        slider.control->setStyle(sliderStyle);

    // The menu shows the first of the two: "Enter", as the help text says.
    m_ui->itmStart->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    connect(m_ui->btnPlayStop, &QPushButton::clicked, this, &TfrmMain::btnPlayStopClick);
    connect(m_ui->itmStart, &QAction::triggered, this, &TfrmMain::btnPlayStopClick);
    connect(m_ui->btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);
    connect(m_ui->itmQuit, &QAction::triggered, this, &TfrmMain::btnExitClick);
    connect(m_ui->itmStartCounter, &QAction::triggered, this, &TfrmMain::itmStartCounterClick);
    for (const Slider &slider : m_sliders)
        connect(slider.control, &QSlider::valueChanged, this, &TfrmMain::trbUgolChange);
    mirrorControls();
    m_events = std::make_unique<WindowEvents>(*this);

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    m_events.reset();
    if (m_moveThread) {
        m_moveThread->finish(); // while it is still a whole TMove
        m_moveThread.reset();
        m_animation.MoveThread = nullptr;
    }
}

// The layout places every control to the pixel for its own face; a desktop
// that hands widgets its fonts (a platform theme sets one per widget class)
// must not reach them, or texts outgrow their controls.
void TfrmMain::pinLayoutFont()
{
    m_layoutFace = QFont(font().family(), font().pointSize());
    m_layoutFace.setResolveMask(QFont::AllPropertiesResolved);
    setFont(m_layoutFace);
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->setFont(m_layoutFace);
}

// Ours too are the widgets Qt makes later (the menu bar's overflow menu),
// though a menu's popup is a window of its own.
bool TfrmMain::isOwnWidget(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

// A help text gets the room its face needs, at least the layout's.
void TfrmMain::fitHelpLabels()
{
    for (QLabel *label : helpLabels()) {
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        label->resize(label->size().expandedTo(needed));
    }
}

void TfrmMain::describeForScreenReaders()
{
    // Without names of their own the icons would be read by their group's title.
    for (const DataFiles::WindowPicture &picture : DataFiles::windowPictures) {
        PictureBox *icon = pictureBox(picture.control);
        if (icon != m_ui->imgBackGround)
            icon->setAccessibleName(icon->toolTip());
    }
    m_ui->imgBackGround->setAccessibleName(QStringLiteral("Pendulum"));
    // A screen reader reads the help in the order of the children: top to bottom.
    for (QLabel *label : helpLabels())
        label->raise();
    setAccessibleDescription(kHotKeysSpoken);
    for (const Slider &slider : m_sliders)
        describeSlider(slider);
}

// A slider's tooltip tells its value; a screen reader, which reads the
// position as a bare number, hears what that number is as well, unless the
// slider's name says it.
void TfrmMain::describeSlider(const Slider &slider)
{
    if (slider.row->meaning)
        slider.control->setAccessibleDescription(QLatin1String(slider.row->meaning) + slider.control->toolTip());
}

// In the order Stop shows them and Start hides them.
std::array<QLabel *, 5> TfrmMain::helpLabels() const
{
    return {m_ui->lblHelp1, m_ui->lblHelp2, m_ui->lblHelp3, m_ui->lblHelp4, m_ui->lblHelp5};
}

PictureBox *TfrmMain::pictureBox(const char *name) const
{
    auto *box = findChild<PictureBox *>(QLatin1String(name));
    if (!box)
        qFatal("the form has no picture control %s", name);
    return box;
}

const TfrmMain::Slider *TfrmMain::sliderOf(const QObject *object) const
{
    for (const Slider &slider : m_sliders) {
        if (slider.control == object)
            return &slider;
    }
    return nullptr;
}

void TfrmMain::mirrorControls()
{
    const auto mirror = [](QSlider *slider, std::atomic<int> &value) {
        value = slider->value();
        connect(slider, &QSlider::valueChanged, slider, [&value](int position) { value = position; });
    };
    for (const Slider &slider : m_sliders)
        mirror(slider.control, m_controls.*slider.row->mirror);
    const auto mirrorCheck = [](QCheckBox *box, std::atomic<bool> &value) {
        value = box->isChecked();
        connect(box, &QCheckBox::toggled, box, [&value](bool checked) { value = checked; });
    };
    mirrorCheck(m_ui->chbAutoFPS, m_controls.autoFps);
    mirrorCheck(m_ui->chbTormoza, m_controls.tormoza);
    // The search steps on every pass: a worker asleep until its next frame must wake for it.
    connect(m_ui->chbAutoFPS, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && m_moveThread)
            m_moveThread->wake();
    });
}

void TfrmMain::FormCreate()
{
    if (!m_checksPassed)
        return;

    setWindowTitle(kCaption);
    m_services.desktop->setWindowClass(this, kInstance, kWindowClass);

    if (!prepareDataPackage())
        return;

    // The icon decoded for the application at the start, not decoded again.
    setWindowIcon(QGuiApplication::windowIcon());

    setInitialHints();

    m_moveThread = std::make_unique<TMove>(*this, m_animation);
    m_animation.MoveThread = m_moveThread.get();

    m_startedUp = true;
}

void TfrmMain::endOnRequest()
{
    if (m_startedUp) {
        btnExitClick();
    } else if (m_reportingStartUp) {
        m_services.session->end(m_exitStatus);
    } else if (!m_endRequested) {
        // Nothing may be writing into "data" while it is cleaned away.
        m_endRequested = true;
        m_startUp->stopUnpacking();
        btnExitClick();
    }
}

void TfrmMain::endOnDisplayLoss()
{
    m_exitStatus = 1;
    endOnRequest();
}

bool TfrmMain::prepareDataPackage()
{
    const QString problem = m_startUp->waitForData();
    if (m_endRequested)
        return false; // Exit has run
    if (!problem.isEmpty()) {
        m_animation.Playing = 0;
        FatalReport(problem);
        return false;
    }
    for (const DataFiles::WindowPicture &picture : DataFiles::windowPictures) {
        // A file that is there but is no picture is as good as missing.
        if (!pictureBox(picture.control)->load(*m_services.files, DataPaths::dataFile(picture.file))) {
            m_animation.Playing = 0;
            FatalReport(Messages::picturesMissing);
            return false;
        }
    }
    return true;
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
            tellStatus(QLatin1String(slider.row->caption) + slider.control->toolTip());
        }
    }
}

// "r" puts the focused slider back to its recommended value.
void TfrmMain::trbUgolKeyPress(QChar key)
{
    if (key != QLatin1Char('r'))
        return;
    for (int turn = 0; turn < int(m_sliders.size()); ++turn) {
        for (const Slider &slider : m_sliders) {
            if (slider.row->resetTurn == turn && slider.control->hasFocus())
                slider.control->setValue(slider.row->recommended);
        }
    }
}

// The period counter: a stopwatch in seconds.
void TfrmMain::itmStartCounterClick()
{
    if (CounterStart != 0) {
        m_ui->edtPeriod->setEnabled(true);
        const double period = m_services.clock->now() * Clock::kSecondsPerDay - CounterStart;
        m_ui->edtPeriod->setText(NumberText::real(period));
        m_ui->itmStartCounter->setText(QStringLiteral("To start the counter"));
        CounterStart = 0;
        const QString spoken = NumberText::spoken(period);
        m_announcer->say(Announcer::Counter, QStringLiteral("Period ") + spoken
                                                 + (spoken == QLatin1String("1") ? QStringLiteral(" second")
                                                                                 : QStringLiteral(" seconds")));
    } else {
        m_ui->edtPeriod->setText(QStringLiteral("Calc."));
        CounterStart = m_services.clock->now() * Clock::kSecondsPerDay;
        m_ui->itmStartCounter->setText(QStringLiteral("To stop the counter"));
        m_ui->edtPeriod->setEnabled(false);
        m_announcer->say(Announcer::Counter, QStringLiteral("Counting the period"));
    }
}

void TfrmMain::showCentred()
{
    // The layout fixes the window's size, and with it the hints the window
    // manager decides the frame by, as the window is shown: fix it first.
    ensurePolished();
    layout()->activate();
    // Centred by its frame, which the window manager tells before the window
    // is shown; without one there is no frame.
    const QMargins frame = m_services.desktop->frameExtents(this);
    move(WindowPlacement::centred(size(), frame, screen()->availableGeometry()));
    show();
}

void TfrmMain::setHelpVisible(bool visible)
{
    for (QLabel *label : helpLabels())
        label->setVisible(visible);
}

void TfrmMain::btnPlayStopClick()
{
    if (m_animation.Playing == 1) {
        m_animation.Playing = 0;
        m_ui->btnPlayStop->setText(QStringLiteral("Start"));
        setHelpVisible(true);
        const QString prompt = DataPaths::dataFile(DataFiles::helpPicture);
        if (!m_services.files->exists(prompt)
            || !m_ui->imgBackGround->load(*m_services.files, prompt)) {
            FatalReport(Messages::promptMissing);
            return;
        }
        m_animation.MoveThread->pause();
        m_lagReports->cancel();
        m_announcer->say(Announcer::Pendulum, QStringLiteral("Pendulum stopped"));
    } else {
        m_animation.Playing = 1;
        m_ui->btnPlayStop->setText(QStringLiteral("Stop"));
        setHelpVisible(false);
        // The worker is held (created paused, or paused by Stop): these are ours now.
        m_animation.Amplitude = 1.0;
        m_animation.NextFrameTime = m_services.clock->now();
        m_animation.MoveThread->resume();
        m_announcer->say(Announcer::Pendulum, QStringLiteral("Pendulum swings"));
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
    setStatusText(QStringLiteral("Delay of ") + NumberText::whole(steps) + QStringLiteral(" steps!"));
}

void TfrmMain::reportSearchResult()
{
    setStatusText(QString());
    const SliderRow &fps = SliderTable::row("trbFPS");
    m_ui->trbFPS->setToolTip(fps.hint(fpsPosition()));
    setStatusText(QStringLiteral("Calculation fps, result: ") + fps.value(fpsPosition()));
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
    m_ui->chbAutoFPS->setChecked(false);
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
    m_reportingStartUp = !shown;
    m_services.session->showError(shown ? this : nullptr, FatalReportText(message));
    // Once the window is up, ending the program goes through Exit.
    if (shown)
        btnExitClick();
    else
        m_services.session->end(0);
}
