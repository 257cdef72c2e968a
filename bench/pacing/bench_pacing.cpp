// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// Drives the real window and worker and prints what swinging costs against
// what its frames cost, how well the frames keep pace with the clock, how fast
// the worker answers Stop and "Set FPS", and what the frame-interval search
// settles on.
//
//   bench_pacing [seconds per position, default 10] [positions, default 0 2 13 40]
//       this build alone; position 0 is the one the search finds
//   bench_pacing frames
//       only what one frame costs, against a bare read of its file
//   bench_pacing compare OTHER_BENCH_PACING [seconds per cell, default 10] [rounds, default 3]
//       this build against another one (this source built against an older
//       commit, see compare.sh), each figure in its own process, interleaved
//   bench_pacing rate [seconds per cell, default 10] [rounds, default 3] [OTHER_BENCH_PACING]
//       frames shown per second at positions 2, 13, 40 and 200 against the
//       1000 / position the slider's texts give, interleaved
//
// Runs on the X display when there is one, otherwise on the offscreen platform.
// The source builds against older commits too, so it uses only what they have.

#include "AnimationState.h"
#include "DataFiles.h"
#include "DataCleanUp.h"
#include "Main.h"
#include "Move.h"
#include "Session.h"
#include "StartUp.h"
#include "Clock.h"
#include "DesktopWindows.h"
#include "FileSystem.h"
#include "FolderLock.h"
#include "ProcessLauncher.h"
#include "BmpDecoder.h"
#include "FrameDecoder.h"
#include "PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <tuple>
#include <map>
#include <mutex>
#include <poll.h>
#include <random>
#include <string>
#include <utility>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class QuietSession final : public Session
{
public:
    void showError(QWidget *, const QString &text, const QString &) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        failed = true;
    }
    void end(int status) override { std::fprintf(stderr, "the program would end (%d)\n", status); }

    bool failed = false;
};

// Processor time of the whole process, user and system, in milliseconds.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double steadyMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The controls the bench works, by the names the layout gives them.
struct Controls
{
    explicit Controls(const TfrmMain &window)
        : trbFPS(window.findChild<QSlider *>(QStringLiteral("trbFPS")))
        , chbAutoFPS(window.findChild<QCheckBox *>(QStringLiteral("chbAutoFPS")))
        , chbTormoza(window.findChild<QCheckBox *>(QStringLiteral("chbTormoza")))
        , imgBackGround(window.findChild<PictureBox *>(QStringLiteral("imgBackGround")))
    {
    }

    QSlider *trbFPS;
    QCheckBox *chbAutoFPS;
    QCheckBox *chbTormoza;
    PictureBox *imgBackGround;
};

// Lets the UI thread run its event loop, idle as in the real program.
void processFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The wall clock to the nanosecond, in milliseconds since local midnight:
// the clock of builds older than the steady one.
[[maybe_unused]] double preciseMsOfDay()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) * 1000.0 + ts.tv_nsec / 1e6;
}

// Builds whose clock is the steady one give its units; in older ones it was
// the wall clock as a time of day, and a slider position 1/100000000 day.
template<typename C = Clock>
constexpr bool steadyClock()
{
    return requires { C::kMillisecondsPerDay; };
}

// Milliseconds of a frame-interval position.
double positionMs(int position)
{
    return steadyClock() ? position : position * 0.864;
}

// Milliseconds since the program's millisecond clock reached `due`.
template<typename C = Clock>
double msSinceDue(const C &clock, double due)
{
    if constexpr (steadyClock<C>()) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clock.wakeTimeFor(due))
            .count();
    } else {
        return preciseMsOfDay() - std::ceil(due * 86400000.0 - 1e-6);
    }
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

// The program's window in a folder of its own, as the user has it: the
// archive, unpacked by the real start-up, on the system's clock.
class BenchWindow
{
public:
    BenchWindow()
    {
        QDir::setCurrent(m_folder.path());
        QFile::copy(QStringLiteral(ZAVIREL_ARCHIVE), QStringLiteral("Data.qlx"));
        window = StartUp::run(Services{.clock = m_clock.get(),
                                                     .files = m_files.get(),
                                                     .session = &m_session,
                                                     .launcher = m_launcher.get(),
                                                     .folderLock = m_folderLock.get(),
                                                     .desktop = m_desktop.get(),
                                                     .archive = kShippedArchive});
        if (m_session.failed)
            return;
        window->showCentred();
        processFor(300);
    }
    ~BenchWindow()
    {
        if (ok())
            cleanUpData(*window->services().files);
    }
    bool ok() const { return !m_session.failed; }

private:
    QTemporaryDir m_folder;
    const std::unique_ptr<Clock> m_clock = Clock::system();
    const std::unique_ptr<FileSystem> m_files = FileSystem::system();
    QuietSession m_session;
    const std::unique_ptr<ProcessLauncher> m_launcher = ProcessLauncher::system();
    const std::unique_ptr<FolderLock> m_folderLock = FolderLock::system();
    const std::unique_ptr<DesktopWindows> m_desktop = DesktopWindows::system();

public:
    std::unique_ptr<TfrmMain> window;
};

// A frame as the window asks for it, and the file it reads for it: on a
// screen of 1.5 device pixels or more to the layout's one, its copy at twice
// the resolution.
struct Frame
{
    int number;
    QString name;
    QString file;
};

// The frames in the order a swing shows them: out to one side and back.
std::vector<Frame> swingOrder(bool larger)
{
    std::vector<int> numbers;
    for (int n = 0; n <= 40; ++n)
        numbers.push_back(n);
    for (int n = 39; n >= 1; --n)
        numbers.push_back(n);
    std::vector<Frame> frames;
    for (const int n : numbers) {
        const std::string name = DataFiles::framePrefix + std::to_string(n) + DataFiles::frameSuffix;
        const std::string file = larger ? DataFiles::doubleSizeName(name) : name;
        frames.push_back({n, QStringLiteral("data/") + QString::fromStdString(name),
                          QStringLiteral("data/") + QString::fromStdString(file)});
    }
    return frames;
}

// Whether the window reads the frames' copies at twice the resolution.
bool readsLarger(const TfrmMain &window)
{
    return window.devicePixelRatioF() >= 1.5;
}

// The window's frame step as the worker has it done (file test, show,
// readout), and with `paint` the painting the event loop then does.
void showFrame(TfrmMain &window, const Frame &frame)
{
    static_cast<MoveView &>(window).showFrame(frame.number);
}

void showAndPaint(TfrmMain &window, const Frame &frame)
{
    showFrame(window, frame);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The window as it is while the pendulum swings: the help texts over the
// picture hidden, so that a frame's painting is measured as the swing has it.
class AsSwinging
{
public:
    explicit AsSwinging(TfrmMain &window)
    {
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->objectName().startsWith(QLatin1String("lblHelp")) && label->isVisible()) {
                label->hide();
                m_hidden.push_back(label);
            }
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~AsSwinging()
    {
        for (QLabel *label : m_hidden)
            label->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    AsSwinging(const AsSwinging &) = delete;
    AsSwinging &operator=(const AsSwinging &) = delete;

private:
    std::vector<QLabel *> m_hidden;
};

// What Qt alone costs to show a frame that is already in memory: a bare
// window the size of the picture area repaints the rectangle the frame
// changed from its picture, decoded beforehand, with nothing else on it.
class BareFrames : public QWidget
{
public:
    BareFrames(const TfrmMain &window, const std::vector<Frame> &frames)
    {
        const PictureBox *picture = window.findChild<PictureBox *>(QStringLiteral("imgBackGround"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(picture->size());
        // The rectangles the window's picture box repaints, in its order: each
        // frame decoded over the one before, as the box does it.
        FrameDecoder decoder(PictureBox::kLargestPicture);
        const qreal scale = readsLarger(window) ? 2 : 1;
        for (int pass = 0; pass < 2; ++pass) { // the first pass leaves the last frame in place
            m_areas.clear();
            m_pictures.clear();
            for (const Frame &frame : frames) {
                QFile file(frame.file);
                file.open(QIODevice::ReadOnly);
                const QByteArray bytes = file.readAll();
                std::vector<unsigned char> fileBytes(bytes.begin(), bytes.end());
                QRect changed;
                decoder.decode(fileBytes, changed);
                QImage decoded = decoder.image().copy();
                decoded.setDevicePixelRatio(scale);
                m_pictures.push_back(std::move(decoded));
                m_areas.push_back(QRectF(QPointF(changed.topLeft()) / scale, QSizeF(changed.size()) / scale).toAlignedRect());
            }
        }
        show();
        QElapsedTimer timer;
        timer.start();
        while (!isExposed() && timer.elapsed() < 5000)
            processFor(10);
        m_shown = m_pictures.size() - 1;
        repaint();
    }

    std::size_t count() const { return m_pictures.size(); }

    // The frame's rectangle marked for the event loop to repaint.
    void showFrame(std::size_t index)
    {
        m_shown = index;
        if (!m_areas[index].isEmpty())
            update(m_areas[index]);
    }

    // ... and repainted, as the event loop does it after a frame.
    void showAndPaint(std::size_t index)
    {
        showFrame(index);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QImage &picture = m_pictures[m_shown];
        const qreal scale = picture.devicePixelRatio();
        const QRect area = event->rect();
        painter.drawImage(QRectF(area), picture, QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
    }

private:
    bool isExposed() const { return windowHandle() && windowHandle()->isExposed(); }

    std::vector<QImage> m_pictures;
    std::vector<QRect> m_areas;
    std::size_t m_shown = 0;
};

// Microseconds per frame of each way of handling one, measured in turns: each
// round runs every way once over a whole swing, starting with a different way
// each round, so that the machine's moods fall on all of them alike.
void frameCost(TfrmMain &window)
{
    const AsSwinging swinging(window);
    const Controls ui(window);
    const std::vector<Frame> frames = swingOrder(readsLarger(window));
    std::vector<char> buffer(1 << 20);
    QImage whole;
    std::vector<unsigned char> bytes;
    struct Way
    {
        const char *label;
        std::function<void(const Frame &)> run;
        std::vector<double> micros;
    };
    std::vector<Way> ways;
    ways.push_back({"bare read of the file bytes", [&](const Frame &frame) {
        const int fd = ::open(QFile::encodeName(frame.file).constData(), O_RDONLY | O_CLOEXEC);
        while (::read(fd, buffer.data(), buffer.size()) > 0) {
        }
        ::close(fd);
    }, {}});
    ways.push_back({"read + decode the whole picture", [&](const Frame &frame) {
        const int fd = ::open(QFile::encodeName(frame.file).constData(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        BmpDecoder::decode8Bit(reinterpret_cast<const unsigned char *>(buffer.data()), std::size_t(std::max<ssize_t>(n, 0)),
                               whole, PictureBox::kLargestPicture);
    }, {}});
    // The files' bytes, read once, for the decoders alone.
    std::map<QString, QByteArray> contents;
    for (const Frame &frame : frames) {
        QFile f(frame.file);
        f.open(QIODevice::ReadOnly);
        contents[frame.file] = f.readAll();
    }
    FrameDecoder inPlace(PictureBox::kLargestPicture);
    std::vector<unsigned char> frameBytes;
    ways.push_back({"decode in place only (bytes already read)", [&](const Frame &frame) {
        const QByteArray &b = contents[frame.file];
        frameBytes.assign(b.begin(), b.end());
        QRect changed;
        inPlace.decode(frameBytes, changed);
    }, {}});
    ways.push_back({"show: read + decode + set the picture", [&](const Frame &frame) {
        ui.imgBackGround->load(*window.services().files, frame.name);
    }, {}});
    ways.push_back({"the window's frame step (file test, show, readout)", [&](const Frame &frame) {
        showFrame(window, frame);
    }, {}});
    ways.push_back({"the frame step and the painting that follows", [&](const Frame &frame) {
        showAndPaint(window, frame);
    }, {}});
    ways.push_back({"for comparison: Qt's own BMP reader", [&](const Frame &frame) { QImage image(frame.file, "BMP"); }, {}});
    BareFrames bare(window, frames);
    std::size_t bareIndex = 0;
    ways.push_back({"Qt alone: that rectangle repainted in a bare window", [&](const Frame &) {
        bare.showAndPaint(bareIndex);
        bareIndex = (bareIndex + 1) % frames.size();
    }, {}});

    const int rounds = 31;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < ways.size(); ++i) {
            Way &way = ways[(i + std::size_t(round)) % ways.size()];
            QElapsedTimer timer;
            timer.start();
            for (const Frame &frame : frames)
                way.run(frame);
            way.micros.push_back(timer.nsecsElapsed() / 1e3 / double(frames.size()));
        }
    }
    const double read = median(ways[0].micros);
    std::printf("\nOne frame, microseconds (median of %d interleaved rounds over a whole swing, %lld frames,"
                " device pixel ratio %g: %s):\n",
                rounds, static_cast<long long>(frames.size()), window.devicePixelRatioF(),
                qPrintable(QFileInfo(frames.front().file).fileName()));
    for (const Way &way : ways) {
        const double us = median(way.micros);
        std::printf("  %-52s %8.1f   (%.2fx the bare read)\n", way.label, us, us / read);
    }
    std::printf("  (Qt alone: a window the size of the picture area, with nothing else on it, repaints the\n"
                "   rectangle the frame changed from that frame decoded beforehand, through the same event loop.)\n");
}

// Processor time of the calling thread, in milliseconds.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Microseconds of the UI thread's processor time per frame of a way of
// showing one, over a whole swing; the median of `rounds`.
double frameMicros(TfrmMain &window, void (*way)(TfrmMain &, const Frame &), int rounds)
{
    const std::vector<Frame> frames = swingOrder(readsLarger(window));
    std::vector<double> micros;
    for (int round = 0; round < rounds; ++round) {
        const double cpu0 = threadCpuMs();
        for (const Frame &frame : frames)
            way(window, frame);
        micros.push_back((threadCpuMs() - cpu0) * 1e3 / double(frames.size()));
    }
    return median(micros);
}

// Processor time of the whole process per frame while a bare window (see
// BareFrames) repaints the swing's rectangles from pictures in memory, woken
// once per frame by a timer at the position's interval: what Qt alone costs
// per frame when frames come at that pace, caches and event loop as cold as
// the pace leaves them.
double pacedBareMicros(const TfrmMain &window, int position, int seconds)
{
    BareFrames bare(window, swingOrder(readsLarger(window)));
    std::size_t index = 0;
    quint64 painted = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(std::max(1, int(std::lround(positionMs(position)))));
    QObject::connect(&timer, &QTimer::timeout, [&] {
        bare.showFrame(index);
        index = (index + 1) % bare.count();
        ++painted;
    });
    timer.start();
    processFor(300);
    const double cpu0 = processCpuMs();
    const quint64 painted0 = painted;
    processFor(seconds * 1000);
    const double cpu = processCpuMs() - cpu0;
    return painted > painted0 ? cpu * 1e3 / double(painted - painted0) : 0;
}

// When the X server has a window's new pixels: a connection of the bench's
// own subscribes to the window's DAMAGE events, and a thread of its own notes
// the moment each one arrives there, on the steady clock (the server's own
// timestamps count whole milliseconds). Off X, it notes nothing.
class DamageWatch
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit DamageWatch(WId window)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!extension || !extension->present)
            return;
        m_notify = std::uint8_t(extension->first_event + XCB_DAMAGE_NOTIFY);
        std::free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        m_damage = xcb_generate_id(m_connection);
        // Every drawing reported as it is done, with nothing to acknowledge.
        xcb_damage_create(m_connection, m_damage, xcb_window_t(window), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_thread = std::thread([this] { run(); });
    }
    ~DamageWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_connection) {
            if (m_damage)
                xcb_damage_destroy(m_connection, m_damage);
            xcb_disconnect(m_connection);
        }
    }
    DamageWatch(const DamageWatch &) = delete;
    DamageWatch &operator=(const DamageWatch &) = delete;

    bool watching() const { return m_thread.joinable(); }

    std::vector<TimePoint> arrivals() const
    {
        const std::lock_guard lock(m_mutex);
        return m_arrivals;
    }

private:
    void run()
    {
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!m_stop && !xcb_connection_has_error(m_connection)) {
            ::poll(&fd, 1, 20);
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const TimePoint now = std::chrono::steady_clock::now();
                if ((event->response_type & 0x7f) == m_notify) {
                    const std::lock_guard lock(m_mutex);
                    m_arrivals.push_back(now);
                }
                std::free(event);
            }
        }
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_damage_damage_t m_damage = 0;
    std::uint8_t m_notify = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<TimePoint> m_arrivals;
};

// Starts the search from interval 40 and waits, in the event loop as the
// program does, until it has settled. The position found, or 0.
int search(TfrmMain &window)
{
    const Controls ui(window);
    ui.trbFPS->setValue(40);
    ui.chbAutoFPS->setChecked(true);
    window.btnPlayStopClick();
    QElapsedTimer timer;
    timer.start();
    while (ui.chbAutoFPS->isChecked() && timer.elapsed() < 60000)
        processFor(5);
    return ui.chbAutoFPS->isChecked() ? 0 : ui.trbFPS->value();
}

struct Swing
{
    int position = 0;
    double cpuMs = 0;   // the whole process, user + system
    double wallS = 0;
    quint64 shown = 0;
    quint64 dueInCell = 0;   // frames whose time fell within the cell
    quint64 shownInCell = 0; // of those, the frames shown (during the cell or just after it)
    quint64 delays = 0; // frames shown with a "Delay" report
    double lateP50 = 0; // ms from the moment the millisecond clock reached a frame's time to its showing
    double lateP99 = 0;
    double uiCpuMs = 0; // the UI thread alone
    double stepUs = 0;  // the window's frame step, measured after the swing in processor time
    double paintUs = 0; // the frame step and the painting that follows it
    double bareUs = 0;  // what Qt alone costs per frame at the same pace (pacedBareMicros)
    double rate = 0;    // frames shown per second, from the first shown in the cell to the last
    // ms from the moment a frame fell due to the first DAMAGE event of the
    // window that reached the bench after the frame was shown, of the frames
    // that show another picture than the one before; -1 off X
    double damageP50 = -1;
    double damageP99 = -1;

    // Frames per second the slider's texts give for the position, and the
    // rate shown against it.
    double promised() const { return 1000.0 / position; }
    double rateRatio() const { return rate / promised(); }

    double shownPerS() const { return double(shown) / wallS; }
    double cpuPercent() const { return cpuMs / (wallS * 1000.0) * 100.0; }
    double uiPercent() const { return uiCpuMs / (wallS * 1000.0) * 100.0; }
    double framesPercent() const { return shownPerS() * stepUs / 1e4; }
    double paintedPercent() const { return shownPerS() * paintUs / 1e4; }
};

// Swings without damping at the position (0: the one the search finds, the
// search run first) and measures `seconds` of it; with `costs`, what its
// frames cost on their own as well.
Swing swing(TfrmMain &window, int position, int seconds, bool costs = true)
{
    const Controls ui(window);
    ui.chbTormoza->setChecked(false); // the swing must last the whole run
    Swing figures;
    if (position == 0) {
        figures.position = search(window);
        if (figures.position == 0)
            return figures;
    } else {
        figures.position = position;
        ui.chbAutoFPS->setChecked(false);
        ui.trbFPS->setValue(position);
        window.btnPlayStopClick();
    }

    std::vector<double> afterDue;
    afterDue.reserve(std::size_t(seconds) * 1300);
    std::vector<double> dues; // the time of each frame shown from the cell's start on
    std::vector<std::chrono::steady_clock::time_point> shownAt; // in the cell
    shownAt.reserve(std::size_t(seconds) * 1300);
    std::vector<std::chrono::steady_clock::time_point> dueAt; // ... and when each fell due
    dueAt.reserve(std::size_t(seconds) * 1300);
    std::vector<bool> newPicture; // ... and whether it showed another picture than the frame before
    newPicture.reserve(std::size_t(seconds) * 1300);
    QString lastPicture;
    const DamageWatch damage(window.winId());
    bool measuring = false;
    const auto connection = QObject::connect(ui.imgBackGround, &PictureBox::loaded, [&] {
        // On the UI thread, inside the worker's hand-over: the worker waits, so its state holds still.
        if (window.animationState().Playing != 1)
            return;
        dues.push_back(window.animationState().NextFrameTime);
        if (!measuring)
            return;
        const auto now = std::chrono::steady_clock::now();
        shownAt.push_back(now);
        // The frame fell due when the millisecond clock reached its time; how
        // long after that moment it is shown is the program's own share.
        afterDue.push_back(msSinceDue(*window.services().clock, window.animationState().NextFrameTime));
        dueAt.push_back(now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double, std::milli>(afterDue.back())));
        newPicture.push_back(std::exchange(lastPicture, ui.imgBackGround->fileName()) != lastPicture);
        if (window.animationState().Lagging == 1)
            ++figures.delays;
    });
    const Clock &clock = *window.services().clock;

    processFor(200); // settle
    dues.clear();
    const double start = clock.now();
    measuring = true;
    const quint64 shown0 = ui.imgBackGround->loadCount();
    const double cpu0 = processCpuMs();
    const double uiCpu0 = threadCpuMs();
    QElapsedTimer elapsed;
    elapsed.start();
    processFor(seconds * 1000);
    figures.wallS = elapsed.nsecsElapsed() / 1e9;
    figures.cpuMs = processCpuMs() - cpu0;
    figures.uiCpuMs = threadCpuMs() - uiCpu0;
    figures.shown = ui.imgBackGround->loadCount() - shown0;
    measuring = false;
    // The frames that fell due within the cell, against those shown: the
    // last of them may come just after it.
    const double end = clock.now();
    while ((dues.empty() || dues.back() <= end) && elapsed.elapsed() < (seconds + 5) * 1000)
        processFor(1);
    window.btnPlayStopClick();
    const double interval = positionMs(figures.position) / 86400000.0;
    const auto first = std::upper_bound(dues.begin(), dues.end(), start);
    if (first != dues.end() && *first <= end) {
        figures.dueInCell = quint64(std::floor((end - *first) / interval + 1e-6)) + 1;
        figures.shownInCell = quint64(std::upper_bound(first, dues.end(), end) - first);
    }
    QObject::disconnect(connection);

    if (shownAt.size() >= 2) {
        const std::chrono::duration<double> span = shownAt.back() - shownAt.front();
        figures.rate = double(shownAt.size() - 1) / span.count();
    }

    figures.lateP50 = percentile(afterDue, 0.5);
    figures.lateP99 = percentile(afterDue, 0.99);
    if (damage.watching()) {
        const std::vector<DamageWatch::TimePoint> arrivals = damage.arrivals();
        std::vector<double> toDamage;
        for (std::size_t i = 0; i < shownAt.size(); ++i) {
            // A frame that shows the picture already there changes no pixel.
            if (!newPicture[i])
                continue;
            const auto arrival = std::lower_bound(arrivals.begin(), arrivals.end(), shownAt[i]);
            if (arrival != arrivals.end())
                toDamage.push_back(std::chrono::duration<double, std::milli>(*arrival - dueAt[i]).count());
        }
        figures.damageP50 = percentile(toDamage, 0.5);
        figures.damageP99 = percentile(toDamage, 0.99);
    }
    if (!costs)
        return figures;
    const AsSwinging swinging(window);
    figures.stepUs = frameMicros(window, showFrame, 15);
    figures.paintUs = frameMicros(window, showAndPaint, 15);
    figures.bareUs = pacedBareMicros(window, figures.position, std::clamp(seconds / 3, 1, 3));
    return figures;
}

// The same moments in every build: a fixed sequence of pauses between 20 and 60 ms.
std::vector<int> pauses(int count)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> ms(20, 60);
    std::vector<int> result;
    for (int i = 0; i < count; ++i)
        result.push_back(ms(random));
    return result;
}

// Milliseconds from Stop, clicked at moments spread over the frame interval
// while the pendulum swings at position 14, until the worker is held (Stop
// returns once it is).
std::vector<double> stopResponses(TfrmMain &window, int count)
{
    const Controls ui(window);
    ui.chbTormoza->setChecked(false);
    ui.chbAutoFPS->setChecked(false);
    ui.trbFPS->setValue(14);
    std::vector<double> samples;
    for (int pause : pauses(count)) {
        window.btnPlayStopClick();
        processFor(pause);
        const double clicked = steadyMs();
        window.btnPlayStopClick();
        samples.push_back(steadyMs() - clicked);
    }
    return samples;
}

// Milliseconds from "Set FPS" checked while the pendulum swings at position
// 40 until the search's first step has moved the slider.
std::vector<double> searchResponses(TfrmMain &window, int count)
{
    const Controls ui(window);
    ui.chbTormoza->setChecked(false);
    ui.chbAutoFPS->setChecked(false);
    ui.trbFPS->setValue(40);
    window.btnPlayStopClick();
    double clicked = 0;
    double stepped = 0;
    const auto connection = QObject::connect(ui.trbFPS, &QSlider::valueChanged, [&] {
        if (stepped == 0)
            stepped = steadyMs();
    });
    std::vector<double> samples;
    for (int pause : pauses(count)) {
        processFor(pause);
        stepped = 0;
        clicked = steadyMs();
        ui.chbAutoFPS->setChecked(true);
        while (stepped == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        samples.push_back(stepped - clicked);
        ui.chbAutoFPS->setChecked(false); // a step already handed over finds the box unchecked and does nothing
        processFor(5);
        ui.trbFPS->setValue(40);
        window.animationState().RaisedInterval = 0; // the marks live on the UI thread
        window.animationState().LoweredInterval = 0;
    }
    QObject::disconnect(connection);
    window.btnPlayStopClick();
    return samples;
}

void searches(TfrmMain &window, int runs)
{
    const Controls ui(window);
    std::printf("\nFrame-interval search from Start (interval 40, marks as left by the run before):\n");
    for (int run = 1; run <= runs; ++run) {
        ui.chbTormoza->setChecked(false);
        QElapsedTimer timer;
        timer.start();
        search(window);
        const qint64 took = timer.elapsed();
        window.btnPlayStopClick();
        std::printf("  run %d: position %3d, %s (%lld ms)\n", run, ui.trbFPS->value(),
                    qPrintable(window.statusText()), static_cast<long long>(took));
    }
}

QString joined(const std::vector<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'f', 4));
    return texts.join(QLatin1Char(','));
}

// One figure of a comparison, measured in a process of its own and printed
// as key=value pairs on one line:
//   cell swing POSITION SECONDS | cell stop COUNT | cell search COUNT
int cell(TfrmMain &window, const QStringList &args)
{
    if ((args.size() == 3 || args.size() == 4) && args[0] == QLatin1String("swing")) {
        const bool costs = args.value(3) != QLatin1String("rate");
        const Swing s = swing(window, args[1].toInt(), args[2].toInt(), costs);
        std::printf("position=%d cpu_ms=%.3f ui_cpu_ms=%.3f wall_s=%.6f shown=%llu due_in_cell=%llu "
                    "shown_in_cell=%llu delays=%llu late_p50=%.4f late_p99=%.4f step_us=%.3f paint_us=%.3f bare_us=%.3f "
                    "rate=%.6f damage_p50=%.4f damage_p99=%.4f\n",
                    s.position, s.cpuMs, s.uiCpuMs, s.wallS, static_cast<unsigned long long>(s.shown),
                    static_cast<unsigned long long>(s.dueInCell), static_cast<unsigned long long>(s.shownInCell),
                    static_cast<unsigned long long>(s.delays), s.lateP50, s.lateP99, s.stepUs, s.paintUs, s.bareUs,
                    s.rate, s.damageP50, s.damageP99);
        return s.position ? 0 : 1;
    }
    if (args.size() == 2 && (args[0] == QLatin1String("stop") || args[0] == QLatin1String("search"))) {
        const std::vector<double> samples = args[0] == QLatin1String("stop") ? stopResponses(window, args[1].toInt())
                                                                             : searchResponses(window, args[1].toInt());
        std::printf("samples=%s\n", qPrintable(joined(samples)));
        return 0;
    }
    std::fprintf(stderr, "bench_pacing: unknown cell\n");
    return 2;
}

// Busy processes beside the bench, as a background load.
class Load
{
public:
    explicit Load(int processes)
    {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile double x = 1;
                for (;;)
                    x = std::sqrt(x + 1.0);
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~Load()
    {
        for (pid_t pid : m_pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Load(const Load &) = delete;
    Load &operator=(const Load &) = delete;

private:
    std::vector<pid_t> m_pids;
};

std::map<QString, QString> runCell(const QString &bench, const QStringList &args, const QString &scale = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!scale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        process.setProcessEnvironment(environment);
    }
    process.start(bench, QStringList{QStringLiteral("cell")} + args);
    process.waitForFinished(-1);
    std::map<QString, QString> values;
    const QString line = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    for (const QString &pair : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0)
            values[pair.left(eq)] = pair.mid(eq + 1);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || values.empty())
        std::fprintf(stderr, "bench_pacing: %s cell %s failed\n", qPrintable(bench), qPrintable(args.join(QLatin1Char(' '))));
    return values;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

struct Builds
{
    QString label[2];
    QString bench[2];
};

// The cells of one row of the tables, per build.
struct Row
{
    std::vector<Swing> cells[2];
};

double medianOf(const std::vector<Swing> &cells, const std::function<double(const Swing &)> &figure)
{
    std::vector<double> values;
    for (const Swing &cell : cells)
        values.push_back(figure(cell));
    return median(values);
}

void printCost(const std::vector<std::pair<QString, Row>> &rows, const Builds &builds)
{
    std::printf("                       whole process     UI thread   frames' own cost, %%core   process CPU / frames   Qt alone,\n");
    std::printf("position    build     %%core  us/frame   %%core        step  step+paint          step  step+paint   us/frame\n");
    for (const auto &[name, row] : rows) {
        bool named = false;
        for (int b = 0; b < 2; ++b) {
            const std::vector<Swing> &cells = row.cells[b];
            if (cells.empty())
                continue;
            std::printf("%-11s %-7s %7.2f %9.0f %7.2f %11.2f %11.2f %13.2f %11.2f %10.0f\n", std::exchange(named, true) ? "" : qPrintable(name),
                        qPrintable(builds.label[b]), medianOf(cells, [](const Swing &c) { return c.cpuPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.cpuMs * 1e3 / double(c.shown); }),
                        medianOf(cells, [](const Swing &c) { return c.uiPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.framesPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.paintedPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.cpuPercent() / c.framesPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.cpuPercent() / c.paintedPercent(); }),
                        medianOf(cells, [](const Swing &c) { return c.bareUs; }));
        }
    }
}

void printPacing(const std::vector<std::pair<QString, Row>> &rows, const Builds &builds)
{
    std::printf("position    build   shown/due  late p50  late p99  \"Delay\" reports   frames/s  1000/ms  ratio\n");
    std::printf("                                 (ms)      (ms)  per cell  in all     shown   of pos.\n");
    for (const auto &[name, row] : rows) {
        bool named = false;
        for (int b = 0; b < 2; ++b) {
            const std::vector<Swing> &cells = row.cells[b];
            if (cells.empty())
                continue;
            quint64 delays = 0;
            for (const Swing &cell : cells)
                delays += cell.delays;
            std::printf("%-11s %-7s %9.3f %9.3f %9.3f %9.0f %7llu %10.2f %8.2f %6.3f\n",
                        std::exchange(named, true) ? "" : qPrintable(name), qPrintable(builds.label[b]),
                        medianOf(cells, [](const Swing &c) { return double(c.shownInCell) / double(c.dueInCell); }),
                        medianOf(cells, [](const Swing &c) { return c.lateP50; }),
                        medianOf(cells, [](const Swing &c) { return c.lateP99; }),
                        medianOf(cells, [](const Swing &c) { return double(c.delays); }),
                        static_cast<unsigned long long>(delays), medianOf(cells, [](const Swing &c) { return c.rate; }),
                        cells.front().promised(),
                        medianOf(cells, [](const Swing &c) { return c.rateRatio(); }));
        }
    }
}

// From due to the X server: how long after a frame fell due the server told
// of the window's new pixels (its first DAMAGE event after the frame was
// shown, noted as it reached the bench's own connection).
void printDamage(const std::vector<std::pair<QString, Row>> &rows, const Builds &builds)
{
    std::printf("position    build   due -> DAMAGE p50  p99 (ms)\n");
    for (const auto &[name, row] : rows) {
        bool named = false;
        for (int b = 0; b < 2; ++b) {
            const std::vector<Swing> &cells = row.cells[b];
            if (cells.empty())
                continue;
            std::printf("%-11s %-7s %17.3f %8.3f\n", std::exchange(named, true) ? "" : qPrintable(name),
                        qPrintable(builds.label[b]), medianOf(cells, [](const Swing &c) { return c.damageP50; }),
                        medianOf(cells, [](const Swing &c) { return c.damageP99; }));
        }
    }
}

void addSwing(Row &row, int b, const std::map<QString, QString> &v)
{
    const auto number = [&v](const char *key) { return v.count(QLatin1String(key)) ? v.at(QLatin1String(key)).toDouble() : 0.0; };
    Swing s;
    s.position = int(number("position"));
    s.cpuMs = number("cpu_ms");
    s.uiCpuMs = number("ui_cpu_ms");
    s.wallS = number("wall_s");
    s.shown = quint64(number("shown"));
    s.dueInCell = quint64(number("due_in_cell"));
    s.shownInCell = quint64(number("shown_in_cell"));
    s.delays = quint64(number("delays"));
    s.lateP50 = number("late_p50");
    s.lateP99 = number("late_p99");
    s.stepUs = number("step_us");
    s.paintUs = number("paint_us");
    s.bareUs = number("bare_us");
    s.rate = number("rate");
    s.damageP50 = v.count(QStringLiteral("damage_p50")) ? number("damage_p50") : -1;
    s.damageP99 = v.count(QStringLiteral("damage_p99")) ? number("damage_p99") : -1;
    if (s.position > 0 && s.shown > 0)
        row.cells[b].push_back(s);
}

// Frames shown per second at each position against the 1000 / position the
// slider's texts give, each cell in a process of its own, the positions (and
// the builds, given another) taking turns from round to round.
int rate(int seconds, int rounds, const QString &other)
{
    Builds builds;
    builds.label[1] = other.isEmpty() ? QStringLiteral("this") : QStringLiteral("after");
    builds.bench[1] = QCoreApplication::applicationFilePath();
    builds.label[0] = QStringLiteral("before");
    builds.bench[0] = other;
    const int firstBuild = other.isEmpty() ? 1 : 0;
    const QString loadBefore = loadAverage();
    std::printf("Frames shown per second, search off, no damping: %s; %d s per cell, %d rounds interleaved; "
                "load average %s at the start\n",
                other.isEmpty() ? "this build" : qPrintable(QStringLiteral("this build against ") + other), seconds,
                rounds, qPrintable(loadBefore));
    std::fflush(stdout);
    const std::vector<int> positions = {2, 13, 40, 200};
    std::map<int, Row> rows;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const int position = positions[(i + std::size_t(round)) % positions.size()];
            for (int turn = 0; turn < 2; ++turn) {
                const int build = (turn + round) % 2;
                if (build < firstBuild)
                    continue;
                addSwing(rows[position], build,
                         runCell(builds.bench[build], {QStringLiteral("swing"), QString::number(position),
                                                       QString::number(seconds), QStringLiteral("rate")}));
            }
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }
    std::printf("\nposition  build    1000/position   frames/s shown (median)   ratio median  (min - max)\n");
    for (const auto &[position, row] : rows) {
        for (int b = firstBuild; b < 2; ++b) {
            const std::vector<Swing> &cells = row.cells[b];
            if (cells.empty())
                continue;
            std::vector<double> ratios;
            for (const Swing &cell : cells)
                ratios.push_back(cell.rateRatio());
            std::printf("%8d  %-7s %14.3f %26.3f %14.4f  (%.4f - %.4f)\n", position, qPrintable(builds.label[b]),
                        cells.front().promised(), medianOf(cells, [](const Swing &c) { return c.rate; }), median(ratios),
                        *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
        }
    }
    std::printf("\nLoad average %s at the start, %s at the end\n", qPrintable(loadBefore), qPrintable(loadAverage()));
    return 0;
}

// The rows the swing is held to, each against its anchor, with its goal,
// for both builds: medians over the rounds.
void printGoals(const Row &searched, const std::map<QString, Row> &scaled, const std::vector<double> stops[2],
                const Builds &builds)
{
    const auto cpu = [](const Row &row, int b) { return medianOf(row.cells[b], [](const Swing &c) { return c.cpuPercent(); }); };
    const auto perFrame = [](const Row &row, int b) {
        return medianOf(row.cells[b], [](const Swing &c) { return c.cpuMs * 1e3 / double(c.shown) / c.bareUs; });
    };
    const auto verdict = [](double value, double goal) { return value <= goal ? "met" : "not met"; };
    std::printf("\nGoals (medians over the rounds; the anchor of each row beside it):\n");
    std::printf("  %-46s %-30s %-12s %8s %8s\n", "figure", "anchor", "goal", qPrintable(builds.label[0]),
                qPrintable(builds.label[1]));
    std::printf("  %-46s %-30s %-12s %7.2f%% %7.2f%%  %s\n", "CPU while swinging after the search, scale 1", "-",
                "< 3 % core", cpu(searched, 0), cpu(searched, 1), verdict(cpu(searched, 1), 3.0));
    for (const auto &[scale, row] : scaled) {
        const double ratios[2] = {cpu(row, 0) / cpu(searched, 0), cpu(row, 1) / cpu(searched, 1)};
        std::printf("  %-46s %-30s %-12s %7.2fx %7.2fx  %s (%.2f%% core)\n",
                    qPrintable(QStringLiteral("the same at scale ") + scale), "scale 1", "<= 1.2x", ratios[0], ratios[1],
                    verdict(ratios[1], 1.2), cpu(row, 1));
    }
    std::printf("  %-46s %-30s %-12s %7.2fx %7.2fx  %s\n", "CPU per frame, after the search",
                "bare Qt window, same pace", "<= 1.3x", perFrame(searched, 0), perFrame(searched, 1),
                verdict(perFrame(searched, 1), 1.3));
    for (const auto &[name, goal, figure] :
         {std::tuple{"p50", 0.7, &Swing::damageP50}, std::tuple{"p99", 3.0, &Swing::damageP99}}) {
        const auto value = [&searched, member = figure](int b) {
            return medianOf(searched.cells[b], [member](const Swing &c) { return c.*member; });
        };
        std::printf("  %-46s %-30s %-12s %6.3fms %6.3fms  %s\n",
                    qPrintable(QStringLiteral("due to the X server's DAMAGE, ") + QLatin1String(name)), "due time",
                    qPrintable(QStringLiteral("<= %1 ms").arg(goal)), value(0), value(1), verdict(value(1), goal));
    }
    for (const auto &[name, p, goal] : {std::tuple{"p50", 0.5, 0.5}, std::tuple{"p99", 0.99, 2.0}}) {
        const double values[2] = {percentile(stops[0], p), percentile(stops[1], p)};
        std::printf("  %-46s %-30s %-12s %6.3fms %6.3fms  %s\n",
                    qPrintable(QStringLiteral("Stop, click to done, ") + QLatin1String(name)), "-",
                    qPrintable(QStringLiteral("<= %1 ms").arg(goal)), values[0], values[1], verdict(values[1], goal));
    }
}

// Runs every cell of the table once per round for both builds, the build
// that goes first alternating from round to round, and prints medians.
int compare(const QString &other, int seconds, int rounds)
{
    Builds builds;
    builds.label[0] = QStringLiteral("before");
    builds.bench[0] = other;
    builds.label[1] = QStringLiteral("after");
    builds.bench[1] = QCoreApplication::applicationFilePath();
    const QString secondsText = QString::number(seconds);
    const QString loadBefore = loadAverage();

    std::printf("Pacing: after = this build (%s), before = %s\n", qPrintable(builds.bench[1]), qPrintable(other));
    std::printf("platform %s, %d cores, %d s per cell, %d rounds interleaved; load average %s at the start\n",
                qPrintable(QGuiApplication::platformName()), QThread::idealThreadCount(), seconds, rounds,
                qPrintable(loadBefore));
    std::fflush(stdout);

    const int positions[] = {0, 2, 13, 40};
    const int loadedPositions[] = {2, 13, 40};
    std::map<int, Row> quiet, loaded;
    // The searched position again on screens of more device pixels to the layout's one.
    const QString kScales[] = {QStringLiteral("1.5"), QStringLiteral("2")};
    std::map<QString, Row> scaled;
    std::vector<double> stops[2], steps[2];
    for (int round = 0; round < rounds; ++round) {
        const int first = round % 2;
        for (int position : positions) {
            for (int i = 0; i < 2; ++i) {
                const int b = (first + i) % 2;
                addSwing(quiet[position], b,
                         runCell(builds.bench[b], {QStringLiteral("swing"), QString::number(position), secondsText}));
            }
        }
        for (const QString &scale : kScales) {
            for (int i = 0; i < 2; ++i) {
                const int b = (first + i) % 2;
                addSwing(scaled[scale], b, runCell(builds.bench[b], {QStringLiteral("swing"), QStringLiteral("0"), secondsText},
                                                   scale));
            }
        }
        for (int i = 0; i < 2; ++i) {
            const int b = (first + i) % 2;
            for (const auto &[kind, samples] : {std::pair{QStringLiteral("stop"), &stops[b]},
                                                std::pair{QStringLiteral("search"), &steps[b]}}) {
                const auto v = runCell(builds.bench[b], {kind, QStringLiteral("50")});
                if (v.count(QStringLiteral("samples"))) {
                    for (const QString &text : v.at(QStringLiteral("samples")).split(QLatin1Char(',')))
                        samples->push_back(text.toDouble());
                }
            }
        }
        {
            const Load load(2);
            for (int position : loadedPositions) {
                for (int i = 0; i < 2; ++i) {
                    const int b = (first + i) % 2;
                    addSwing(loaded[position], b,
                             runCell(builds.bench[b], {QStringLiteral("swing"), QString::number(position), secondsText}));
                }
            }
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }

    const auto named = [](const std::map<int, Row> &rows) {
        std::vector<std::pair<QString, Row>> result;
        for (const auto &[position, row] : rows) {
            QString name = QString::number(position);
            if (position == 0) {
                std::vector<double> found;
                for (const auto &cells : row.cells) {
                    for (const Swing &cell : cells)
                        found.push_back(cell.position);
                }
                name = QStringLiteral("search %1").arg(median(found));
            }
            result.emplace_back(name, row);
        }
        return result;
    };
    std::printf("\nSwinging without damping, search off (\"search N\": the search run first, N the position it found).\n"
                "Processor time over each cell of the whole process (user + system) and of its UI thread; the\n"
                "frames' own cost: frames shown per second x the UI thread's processor time for the window's frame\n"
                "step (file test, show, readout), and for the step with the painting that follows it, measured in\n"
                "the same process after the cell, with the help texts hidden as while swinging. Qt alone: the\n"
                "whole process's processor time per frame while a bare window the size of the picture area\n"
                "repaints the rectangles a swing's frames change, from pictures in memory, woken by a timer at\n"
                "the same interval (no file, no decoding, no readout, no worker). Medians of %d rounds.\n\n",
                rounds);
    printCost(named(quiet), builds);
    std::printf("\nPacing: of the frames whose time fell within the cell, the share shown (during it or just\n"
                "after it); lateness from the moment the millisecond clock reached a frame's time to its\n"
                "showing, median and p99 of each cell.\n\n");
    printPacing(named(quiet), builds);
    std::printf("\nFrom due to the X server: ms from the moment a frame fell due to the first DAMAGE event of\n"
                "the window that reached a connection of the bench's own after the frame was shown (its arrival\n"
                "there on the steady clock), median and p99 of each cell; medians over the rounds.\n\n");
    printDamage(named(quiet), builds);
    std::printf("\nThe same with 2 busy processes beside it, as a background load:\n\n");
    printCost(named(loaded), builds);
    std::printf("\n");
    printPacing(named(loaded), builds);
    std::printf("\nResponse, ms from the click to its effect (%zu clicks each, at moments spread over the interval):\n",
                stops[1].size());
    std::printf("                                           %-7s median    p90   %-7s median    p90\n",
                qPrintable(builds.label[0]), qPrintable(builds.label[1]));
    std::printf("  Stop -> worker held (position 14)                %6.3f %6.3f           %6.3f %6.3f\n",
                median(stops[0]), percentile(stops[0], 0.9), median(stops[1]), percentile(stops[1], 0.9));
    std::printf("  \"Set FPS\" checked -> first search step (40)      %6.3f %6.3f           %6.3f %6.3f\n",
                median(steps[0]), percentile(steps[0], 0.9), median(steps[1]), percentile(steps[1], 0.9));
    printGoals(quiet[0], scaled, stops, builds);
    std::printf("\nLoad average %s at the start, %s at the end\n", qPrintable(loadBefore), qPrintable(loadAverage()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);

    if (mode == QLatin1String("compare")) {
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: bench_pacing compare OTHER_BENCH_PACING [seconds] [rounds]\n");
            return 2;
        }
        return compare(args[1], std::max(1, args.value(2, QStringLiteral("10")).toInt()),
                       std::max(1, args.value(3, QStringLiteral("3")).toInt()));
    }

    if (mode == QLatin1String("rate")) {
        return rate(std::max(1, args.value(1, QStringLiteral("10")).toInt()),
                    std::max(1, args.value(2, QStringLiteral("3")).toInt()), args.value(3));
    }

    BenchWindow bench;
    if (!bench.ok()) {
        std::fprintf(stderr, "bench_pacing: the window did not come up\n");
        return 1;
    }
    TfrmMain &window = *bench.window;
    if (mode == QLatin1String("cell"))
        return cell(window, args.mid(1));
    if (mode == QLatin1String("frames")) {
        frameCost(window);
        return 0;
    }

    const int seconds = args.isEmpty() ? 10 : std::max(1, args[0].toInt());
    std::vector<int> positions;
    for (const QString &arg : args.mid(1))
        positions.push_back(std::clamp(arg.toInt(), 0, 200));
    if (positions.empty())
        positions = {0, 2, 13, 40};

    std::printf("Platform: %s, %d s per position, %d cores\n", qPrintable(QGuiApplication::platformName()), seconds,
                QThread::idealThreadCount());
    std::printf("\nSwinging without damping, search off (\"search N\": the search run first, N the position it found)\n\n");
    Builds builds;
    builds.label[1] = QStringLiteral("this");
    std::vector<std::pair<QString, Row>> rows;
    for (int position : positions) {
        Row row;
        row.cells[1].push_back(swing(window, position, seconds));
        const int shown = row.cells[1].back().position;
        rows.emplace_back(position ? QString::number(shown) : QStringLiteral("search %1").arg(shown), row);
    }
    printCost(rows, builds);
    std::printf("\n");
    printPacing(rows, builds);
    std::printf("\nFrom due to the X server (the first DAMAGE event of the window after the frame was shown):\n");
    printDamage(rows, builds);
    const std::vector<double> stops = stopResponses(window, 50);
    const std::vector<double> steps = searchResponses(window, 50);
    std::printf("\nResponse, ms from the click, median of 50: Stop -> worker held %.3f, \"Set FPS\" checked -> first "
                "search step %.3f\n",
                median(stops), median(steps));

    frameCost(window);
    searches(window, 5);
    return 0;
}
