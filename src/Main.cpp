#include "Main.h"

#include "AnimationState.h"
#include "DataPackage.h"
#include "FatalReport.h"
#include "Move.h"
#include "NumberText.h"
#include "Version.h"
#include "WindowPlacement.h"
#include "platform/Clock.h"
#include "platform/DesktopWindows.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/Session.h"
#include "platform/TerminationSignals.h"
#include "widgets/Accessibility.h"
#include "widgets/FocusFrameStyle.h"

// The form names setupUi()'s parameter after the window, frmMain, like the global.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_TfrmMain.h"
#pragma GCC diagnostic pop

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

TfrmMain *frmMain = nullptr;

namespace {

const QString kCaption = QStringLiteral("Zavirel");
const QByteArray kInstance = QByteArrayLiteral("zavirel");
const QByteArray kWindowClass = QByteArrayLiteral("TfrmMain");
const QString kCredit = QStringLiteral("Zavirel " ZAVIREL_VERSION " \u2014 a damped pendulum, drawn frame by frame");

// The hot keys are plain keys; they must reach the menu before a focused
// control (a check box takes Space, an edit box takes any printable key).
bool isHotKey(const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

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
    , ui(std::make_unique<Ui::TfrmMain>())
    , m_services(services)
{
    frmMain = this;
    // Every window of the program carries its icon and class, a box as much as this one.
    QGuiApplication::setWindowIcon(programIcon());
    m_services.desktop->setProgramWindowClass(kInstance, kWindowClass);
    Accessibility::install();
    ui->setupUi(this);

    // Fixed size, minimize but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui->centralwidget->setFixedSize(643, 404);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_statusMessages = new QLabel(QStringLiteral("Messages"), ui->sbrMain);
    m_statusMessages->setObjectName(QStringLiteral("sbrMainMessages"));
    m_statusMessages->setFixedWidth(65);
    m_statusText = new QLabel(ui->sbrMain);
    m_statusText->setObjectName(QStringLiteral("sbrMainText"));
    m_statusText->setMinimumWidth(50);
    // Every status message is news: a screen reader should read it out.
    Accessibility::setRole(m_statusText, QAccessible::Notification);
    m_statusText->setText(kCredit);
    ui->sbrMain->addWidget(m_statusMessages);
    ui->sbrMain->addWidget(m_statusText, 1);

    pinLayoutFont();

    // The help labels sit on our own light picture, whatever the desktop theme.
    for (QLabel *label : {ui->lblHelp1, ui->lblHelp2, ui->lblHelp3, ui->lblHelp4, ui->lblHelp5}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
        label->setPalette(palette);
    }
    fitHelpLabels();
    describeForScreenReaders();
    auto *buttonStyle = new FocusFrameStyle;
    buttonStyle->setParent(this);
    for (QPushButton *button : {ui->btnPlayStop, ui->btnExit})
        button->setStyle(buttonStyle);

    // The menu shows the first of the two: "Enter", as the help text says.
    ui->itmStart->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    connect(ui->btnPlayStop, &QPushButton::clicked, this, &TfrmMain::btnPlayStopClick);
    connect(ui->itmStart, &QAction::triggered, this, &TfrmMain::btnPlayStopClick);
    connect(ui->btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);
    connect(ui->itmQuit, &QAction::triggered, this, &TfrmMain::btnExitClick);
    connect(ui->itmStartCounter, &QAction::triggered, this, &TfrmMain::itmStartCounterClick);
    for (QSlider *slider : {ui->trbUgol, ui->trbSpeed, ui->trbFPS, ui->trbTormKoeff})
        connect(slider, &QSlider::valueChanged, this, &TfrmMain::trbUgolChange);
    if (m_services.termination)
        connect(m_services.termination, &TerminationSignals::received, this, &TfrmMain::endOnRequest);
    mirrorControls();
    // Sees the hot keys before any control does, and the sliders' typed keys.
    qApp->installEventFilter(this);

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    if (m_moveThread) {
        m_moveThread->finish(); // while it is still a whole TMove
        m_moveThread.reset();
        animationState.MoveThread = nullptr;
    }
    if (frmMain == this)
        frmMain = nullptr;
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
    for (QLabel *label : {ui->lblHelp1, ui->lblHelp2, ui->lblHelp3, ui->lblHelp4, ui->lblHelp5}) {
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        label->resize(label->size().expandedTo(needed));
    }
}

void TfrmMain::describeForScreenReaders()
{
    // Without names of their own the icons would be read by their group's title.
    for (PictureBox *icon : {ui->imgUgol, ui->imgSpeed, ui->imgFPS, ui->imgTormKoeff, ui->imgNastUgol, ui->imgPeriod})
        icon->setAccessibleName(icon->toolTip());
    ui->imgBackGround->setAccessibleName(QStringLiteral("Pendulum"));
    // A screen reader reads the help in the order of the children: top to bottom.
    for (QLabel *label : {ui->lblHelp1, ui->lblHelp2, ui->lblHelp3, ui->lblHelp4, ui->lblHelp5})
        label->raise();
    describeFrameInterval();
}

// The slider's position is an interval; what a user knows is frames per
// second, which its tooltip tells.
void TfrmMain::describeFrameInterval()
{
    ui->trbFPS->setAccessibleDescription(QStringLiteral("Frames per second: ") + ui->trbFPS->toolTip());
}

void TfrmMain::mirrorControls()
{
    const auto mirror = [](QSlider *slider, std::atomic<int> &value) {
        value = slider->value();
        connect(slider, &QSlider::valueChanged, slider, [&value](int position) { value = position; });
    };
    mirror(ui->trbUgol, m_controls.ugol);
    mirror(ui->trbSpeed, m_controls.speed);
    mirror(ui->trbFPS, m_controls.fps);
    mirror(ui->trbTormKoeff, m_controls.tormKoeff);
    const auto mirrorCheck = [](QCheckBox *box, std::atomic<bool> &value) {
        value = box->isChecked();
        connect(box, &QCheckBox::toggled, box, [&value](bool checked) { value = checked; });
    };
    mirrorCheck(ui->chbAutoFPS, m_controls.autoFps);
    mirrorCheck(ui->chbTormoza, m_controls.tormoza);
}

void TfrmMain::FormCreate()
{
    // One copy per folder: the folder lock settles two copies started at the
    // same instant. Across folders a running copy shows a window of our class
    // and caption; ours still reads "zvr", so it cannot find itself.
    if (!m_services.folderLock->acquire() || m_services.desktop->topLevelWindowExists(kWindowClass, kCaption)) {
        m_services.desktop->bringForward(kWindowClass, kCaption);
        FatalReport(Messages::alreadyRunning);
        return;
    }

    setWindowTitle(kCaption);
    m_services.desktop->setWindowClass(this, kInstance, kWindowClass);

    if (!prepareDataPackage())
        return;

    setWindowIcon(programIcon());

    setInitialHints();

    m_moveThread = std::make_unique<TMove>(*this);
    animationState.MoveThread = m_moveThread.get();

    m_startedUp = true;
    if (m_endRequested)
        btnExitClick();
}

void TfrmMain::endOnRequest()
{
    if (m_startedUp)
        btnExitClick();
    else if (m_reportingStartUp)
        m_services.session->end(0);
    else
        m_endRequested = true;
}

bool TfrmMain::prepareDataPackage()
{
    if (const QString problem = DataPackage(m_services).prepare(); !problem.isEmpty()) {
        animationState.Playing = 0;
        FatalReport(problem);
        return false;
    }
    const std::pair<PictureBox *, const char *> pictures[] = {
        {ui->imgUgol, DataFiles::maxAngleIcon},   {ui->imgNastUgol, DataFiles::angleIcon},
        {ui->imgPeriod, DataFiles::periodIcon},   {ui->imgSpeed, DataFiles::speedIcon},
        {ui->imgFPS, DataFiles::fpsIcon},         {ui->imgTormKoeff, DataFiles::dampingIcon},
        {ui->imgBackGround, DataFiles::helpPicture},
    };
    for (const auto &[box, name] : pictures) {
        // A file that is there but is no picture is as good as missing.
        if (!box->load(*m_services.files, DataPackage::dataFile(name))) {
            animationState.Playing = 0;
            FatalReport(Messages::picturesMissing);
            return false;
        }
    }
    return true;
}

void TfrmMain::setInitialHints()
{
    ui->trbUgol->setToolTip(NumberText::whole(ui->trbUgol->value()) + QStringLiteral("\u00b0"));
    ui->trbSpeed->setToolTip(NumberText::whole(ui->trbSpeed->value()));
    ui->trbFPS->setToolTip(NumberText::real(1000.0 / ui->trbFPS->value()));
    ui->trbTormKoeff->setToolTip(NumberText::whole(ui->trbTormKoeff->value()));
}

// Shared by the four sliders: the one with the keyboard focus tells its new
// value in its tooltip and in the status bar.
void TfrmMain::trbUgolChange()
{
    if (m_movingFpsQuietly)
        return; // the search reports for itself
    const auto tell = [this](QSlider *slider, const QString &tooltip, const QString &caption) {
        slider->setToolTip(tooltip);
        setStatusText(caption + slider->toolTip());
    };
    QSlider *const ugol = ui->trbUgol;
    QSlider *const speed = ui->trbSpeed;
    QSlider *const fps = ui->trbFPS;
    QSlider *const tormKoeff = ui->trbTormKoeff;
    if (ugol->hasFocus())
        tell(ugol, NumberText::whole(ugol->value()) + QStringLiteral("\u00b0"), QStringLiteral("Corner: "));
    if (speed->hasFocus())
        tell(speed, NumberText::whole(speed->value()) + QStringLiteral(" (rec. 28)"), QStringLiteral("Speed: "));
    if (fps->hasFocus())
        tell(fps, NumberText::whole(1000 / fps->value()) + QStringLiteral(" (rec. 25)"), QStringLiteral("FPS: "));
    if (tormKoeff->hasFocus())
        tell(tormKoeff, NumberText::whole(tormKoeff->value()) + QStringLiteral(" (rec. 20)"),
             QStringLiteral("Factor of attenuation: "));
}

// "r" puts the focused slider back to its recommended value.
void TfrmMain::trbUgolKeyPress(QChar key)
{
    if (key != QLatin1Char('r'))
        return;
    const std::pair<QSlider *, int> recommended[] = {
        {ui->trbSpeed, 28}, {ui->trbUgol, 20}, {ui->trbFPS, 40}, {ui->trbTormKoeff, 20}};
    for (const auto &[slider, value] : recommended) {
        if (slider->hasFocus())
            slider->setValue(value);
    }
}

// The period counter: a stopwatch in units of 1/100000 day.
void TfrmMain::itmStartCounterClick()
{
    if (CounterStart != 0) {
        ui->edtPeriod->setEnabled(true);
        double period = m_services.clock->now() * 100000 - CounterStart;
        if (period < 0)
            period += 100000; // counted across midnight, where the clock starts again at 0
        ui->edtPeriod->setText(NumberText::real(period));
        ui->itmStartCounter->setText(QStringLiteral("To start the counter"));
        CounterStart = 0;
    } else {
        ui->edtPeriod->setText(QStringLiteral("Calc."));
        CounterStart = m_services.clock->now() * 100000;
        ui->itmStartCounter->setText(QStringLiteral("To stop the counter"));
        ui->edtPeriod->setEnabled(false);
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
    for (QLabel *label : {ui->lblHelp1, ui->lblHelp2, ui->lblHelp3, ui->lblHelp4, ui->lblHelp5})
        label->setVisible(visible);
}

void TfrmMain::btnPlayStopClick()
{
    if (animationState.Playing == 1) {
        animationState.Playing = 0;
        ui->btnPlayStop->setText(QStringLiteral("Start"));
        setHelpVisible(true);
        const QString prompt = DataPackage::dataFile(DataFiles::helpPicture);
        if (!m_services.files->exists(prompt)
            || !ui->imgBackGround->load(*m_services.files, prompt)) {
            FatalReport(Messages::promptMissing);
            return;
        }
        animationState.MoveThread->pause();
    } else {
        animationState.Playing = 1;
        ui->btnPlayStop->setText(QStringLiteral("Stop"));
        setHelpVisible(false);
        // The worker is held (created paused, or paused by Stop): these are ours now.
        animationState.Amplitude = 1.0;
        animationState.NextFrameTime = m_services.clock->now();
        animationState.MoveThread->resume();
    }
    ui->itmStart->setText(ui->btnPlayStop->text());
}

bool TfrmMain::showFrame(std::int32_t frameNo)
{
    if (!m_services.files->exists(DataPackage::frameFile("Data", frameNo))
        || !ui->imgBackGround->load(*m_services.files, DataPackage::frameFile(DataFiles::directory, frameNo))) {
        animationState.Playing = 0;
        FatalReport(Messages::framesMissing);
        return false;
    }
    // A slow swing shows the same deviation many frames running: setting the
    // text the box already has would change nothing but lay it out and paint
    // it once more.
    const QString readout = NumberText::whole(frameNo - 20) + QStringLiteral("\u00b0");
    if (readout != ui->edtNastUgol->text())
        ui->edtNastUgol->setText(readout);
    return true;
}

void TfrmMain::setStatusText(const QString &text)
{
    if (text == m_statusText->text())
        return;
    m_statusText->setText(text);
    if (!text.isEmpty())
        Accessibility::announce(m_statusText);
}

int TfrmMain::fpsPosition() const
{
    return ui->trbFPS->value();
}

void TfrmMain::moveFpsPosition(int position)
{
    m_movingFpsQuietly = true;
    ui->trbFPS->setValue(position); // QSlider clamps to its range and ignores a position it already has
    m_movingFpsQuietly = false;
}

void TfrmMain::setFpsHint(const QString &hint)
{
    ui->trbFPS->setToolTip(hint);
}

bool TfrmMain::autoFpsChecked() const
{
    return ui->chbAutoFPS->isChecked();
}

void TfrmMain::uncheckAutoFps()
{
    ui->chbAutoFPS->setChecked(false);
}

QString TfrmMain::statusText() const
{
    return m_statusText->text();
}

void TfrmMain::FormClose()
{
    if (animationState.Playing == 1)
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
    animationState.Playing = 0;
    DataPackage(m_services).cleanUp();
    m_services.session->end(0);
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

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == ui->trbUgol || watched == ui->trbSpeed || watched == ui->trbFPS || watched == ui->trbTormKoeff)) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1)
            trbUgolKeyPress(text.front());
    }
    if (event->type() == QEvent::ShortcutOverride && isHotKey(static_cast<QKeyEvent *>(event))) {
        // The menu bar, once Alt put it in charge, and an open menu keep
        // their keys: Escape leaves them, Enter and Space open or choose.
        if (qobject_cast<QMenuBar *>(watched) || qobject_cast<QMenu *>(watched)) {
            event->accept();
            return true;
        }
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            event->ignore(); // let the window's shortcut have it
            return true;
        }
    }
    if (event->type() == QEvent::Polish && watched->isWidgetType() && watched != this
        && isOwnWidget(static_cast<QWidget *>(watched)))
        static_cast<QWidget *>(watched)->setFont(m_layoutFace);
    if (event->type() == QEvent::ToolTipChange && watched == ui->trbFPS)
        describeFrameInterval();
    return QMainWindow::eventFilter(watched, event);
}
