// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Main.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "DataPaths.h"
#include "DesktopWindows.h"
#include "FocusFrameStyle.h"
#include "Move.h"
#include "PeriodReadout.h"
#include "PictureBox.h"
#include "ReportThrottle.h"
#include "SliderTable.h"
#include "TickMarkStyle.h"
#include "Version.h"
#include "WindowEvents.h"

#include "ui_TfrmMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

#include <algorithm>
#include <chrono>

// The window made: its form built and dressed, its controls wired. What it
// does once made is in Main.cpp.

namespace {

//: The status bar at start; %1 the version.
const char *const kCredit = QT_TRANSLATE_NOOP("TfrmMain", "Zavirel %1 — a damped pendulum, drawn frame by frame");

// A sighted user reads the hot keys on the picture; a screen reader, with the window.
//: Spoken by a screen reader as the window opens.
const char *const kHotKeysSpoken = QT_TRANSLATE_NOOP("TfrmMain",
    "Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, "
    "Escape ends the program.");
// Lag is read out when it begins and then at most this often while it goes
// on; a busy machine would otherwise fill what a screen reader says with it.
constexpr std::chrono::seconds kLagReportInterval{30};
// Frames on time for this long end the lag.
constexpr std::chrono::seconds kLagEndsAfter{1};
//: Status text and speech: the lag has ended.
const char *const kFramesOnTime = QT_TRANSLATE_NOOP("TfrmMain", "Frames on time");

// Read as what they are, by Qt's own PNG reader: a reader left to find the
// format first loads every image-format plugin there is, to ask each whether
// it reads the file.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {ZAVIREL_WINDOW_ICON_SIZES}) {
        // One that is not there is left out, as QIcon::addFile() would.
        QFile file(QStringLiteral(":/icons/zavirel-%1.png").arg(size));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

TfrmMain::TfrmMain(const Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_services(services)
{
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

    //: The caption of the status bar's first panel, before the messages.
    m_statusMessages = new QLabel(tr("Messages"), m_ui->sbrMain);
    m_statusMessages->setObjectName(QStringLiteral("sbrMainMessages"));
    m_statusMessages->setFixedWidth(65);
    m_statusText = new QLabel(m_ui->sbrMain);
    m_statusText->setObjectName(QStringLiteral("sbrMainText"));
    m_statusText->setMinimumWidth(50);
    m_statusText->setText(tr(kCredit).arg(QStringLiteral(ZAVIREL_VERSION)));
    m_ui->sbrMain->addWidget(m_statusMessages);
    m_ui->sbrMain->addWidget(m_statusText, 1);
    m_announcer = new Announcer(m_ui->sbrMain);
    m_lagReports = new ReportThrottle(*m_services.clock,
                                      [this](const QString &report) { m_announcer->say(Announcer::Lag, report); },
                                      tr(kFramesOnTime), kLagReportInterval, kLagEndsAfter, this);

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
    wireClassroom();
    m_events = std::make_unique<WindowEvents>(*this);
}

void TfrmMain::presentProgram(DesktopWindows &desktop)
{
    QGuiApplication::setWindowIcon(programIcon());
    desktop.setProgramWindowClass(kInstance, kWindowClass);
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
    //: The name a screen reader gives the picture of the pendulum.
    m_ui->imgBackGround->setAccessibleName(tr("Pendulum"));
    // A screen reader reads the help in the order of the children: top to bottom.
    for (QLabel *label : helpLabels())
        label->raise();
    setAccessibleDescription(tr(kHotKeysSpoken));
    for (const Slider &slider : m_sliders)
        describeSlider(slider);
}

// A slider's tooltip tells its value; a screen reader, which reads the
// position as a bare number, hears what that number is as well, unless the
// slider's name says it.
void TfrmMain::describeSlider(const Slider &slider)
{
    if (!slider.row->meaning)
        return;
    QString description = QCoreApplication::translate("SliderTable", slider.row->meaning) + slider.control->toolTip();
    if (slider.control == m_ui->trbSpeed)
        description += QStringLiteral(". ") + PeriodReadout::ownPeriodSentence(slider.control->value());
    slider.control->setAccessibleDescription(description);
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
    const auto mirror = [](QSlider *slider, std::atomic<int> &value, int least) {
        value = std::max(slider->value(), least);
        connect(slider, &QSlider::valueChanged, slider,
                [&value, least](int position) { value = std::max(position, least); });
    };
    for (const Slider &slider : m_sliders)
        mirror(slider.control, m_controls.*slider.row->mirror, slider.row->least);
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

