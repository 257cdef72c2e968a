// Drives the real window and worker and prints how well the frames keep pace
// with the clock at several frame intervals, what one frame costs to show,
// and what the frame-interval search settles on.
//
//   bench_pacing [seconds per interval, default 10] [positions, default 1 2 5 40]
//
// Runs on the X display when there is one, otherwise on the offscreen platform.

#include "AnimationState.h"
#include "DataFiles.h"
#include "DataPackage.h"
#include "Main.h"
#include "Move.h"
#include "platform/Clock.h"
#include "platform/DesktopWindows.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/ProcessLauncher.h"
#include "platform/Session.h"
#include "widgets/BmpDecoder.h"
#include "widgets/FrameDecoder.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The system clock, counting how often it is read: every pass of the worker
// reads it once, and once more when a frame is due; the lateness probe below
// reads it once per frame shown.
class CountingClock final : public Clock
{
public:
    double now() const override
    {
        m_reads.fetch_add(1, std::memory_order_relaxed);
        return m_clock->now();
    }
    quint64 reads() const { return m_reads.load(); }

private:
    std::unique_ptr<Clock> m_clock = Clock::system();
    mutable std::atomic<quint64> m_reads{0};
};

class QuietSession final : public Session
{
public:
    void showError(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        failed = true;
    }
    void end(int status) override { std::fprintf(stderr, "the program would end (%d)\n", status); }

    bool failed = false;
};

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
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

// The wall clock to the nanosecond, in milliseconds since local midnight.
double preciseMsOfDay()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) * 1000.0 + ts.tv_nsec / 1e6;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

void pacing(TfrmMain &window, CountingClock &clock, int position, int seconds)
{
    const Controls ui(window);
    ui.chbAutoFPS->setChecked(false);
    ui.chbTormoza->setChecked(false); // no damping: the swing must last the whole run
    ui.trbFPS->setValue(position);

    std::vector<double> lateness;
    std::vector<double> afterDue;
    lateness.reserve(std::size_t(seconds) * 1300);
    afterDue.reserve(std::size_t(seconds) * 1300);
    quint64 delays = 0;
    const auto connection = QObject::connect(ui.imgBackGround, &PictureBox::loaded, [&] {
        // On the UI thread, inside the worker's hand-over: the worker waits, so its state holds still.
        if (animationState.Playing != 1)
            return;
        const double nextMs = animationState.NextFrameTime * 86400000.0;
        lateness.push_back(clock.now() * 86400000.0 - nextMs);
        // The frame fell due when the millisecond clock reached its time; how
        // long after that moment it is shown is the program's own share.
        afterDue.push_back(preciseMsOfDay() - std::ceil(nextMs - 1e-6));
        if (animationState.Lagging == 1)
            ++delays;
    });

    window.btnPlayStopClick();
    processFor(200); // settle
    lateness.clear();
    afterDue.clear();
    delays = 0;
    const quint64 shown0 = ui.imgBackGround->loadCount();
    const quint64 reads0 = clock.reads();
    const double cpu0 = threadCpuMs();
    QElapsedTimer elapsed;
    elapsed.start();
    processFor(seconds * 1000);
    const double wall = elapsed.nsecsElapsed() / 1e9;
    const double cpu = threadCpuMs() - cpu0;
    const quint64 shown = ui.imgBackGround->loadCount() - shown0;
    const quint64 reads = clock.reads() - reads0;
    window.btnPlayStopClick();
    QObject::disconnect(connection);

    const double due = 1.0 / (position * 0.000864);
    const double perSecond = double(shown) / wall;
    std::printf("%8d %8.3f %8.1f %8.1f %6.3f %6llu %7.3f %7.3f %7.3f %8.3f %8.3f %9.0f %8.1f\n", position,
                position * 0.864, due, perSecond, perSecond / due, static_cast<unsigned long long>(delays),
                percentile(lateness, 0.5), percentile(lateness, 0.99), percentile(lateness, 1.0),
                percentile(afterDue, 0.5), percentile(afterDue, 0.99), double(reads - 2 * shown) / wall,
                shown ? cpu * 1000.0 / double(shown) : 0.0);
    std::fflush(stdout);
}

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Microseconds per frame of each way of handling one, measured in turns: each
// round runs every way once over a whole swing, starting with a different way
// each round, so that the machine's moods fall on all of them alike.
void frameCost(TfrmMain &window)
{
    const Controls ui(window);
    const bool larger = ui.imgBackGround->devicePixelRatioF() >= 1.5;
    const std::vector<Frame> frames = swingOrder(larger);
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
        static_cast<MoveView &>(window).showFrame(frame.number);
    }, {}});
    ways.push_back({"for comparison: Qt's own BMP reader", [&](const Frame &frame) { QImage image(frame.file, "BMP"); }, {}});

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
                rounds, static_cast<long long>(frames.size()), ui.imgBackGround->devicePixelRatioF(),
                qPrintable(QFileInfo(frames.front().file).fileName()));
    for (const Way &way : ways) {
        const double us = median(way.micros);
        std::printf("  %-52s %8.1f   (%.2fx the bare read)\n", way.label, us, us / read);
    }
}

void searches(TfrmMain &window, int runs)
{
    const Controls ui(window);
    std::printf("\nFrame-interval search from Start (interval 40, marks as left by the run before):\n");
    for (int run = 1; run <= runs; ++run) {
        ui.trbFPS->setValue(40);
        ui.chbTormoza->setChecked(false);
        ui.chbAutoFPS->setChecked(true);
        QElapsedTimer timer;
        timer.start();
        window.btnPlayStopClick();
        while (ui.chbAutoFPS->isChecked() && timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(50);
        }
        const qint64 took = timer.elapsed();
        window.btnPlayStopClick();
        std::printf("  run %d: position %3d, %s (%lld ms)\n", run, ui.trbFPS->value(),
                    qPrintable(window.statusText()), static_cast<long long>(took));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    // "frames": only the cost of one frame.
    const bool framesOnly = argc > 1 && std::strcmp(argv[1], "frames") == 0;
    const int seconds = argc > 1 && !framesOnly ? std::max(1, atoi(argv[1])) : 10;
    std::vector<int> positions;
    for (int i = 2; i < argc; ++i)
        positions.push_back(std::clamp(atoi(argv[i]), 1, 200));
    if (positions.empty())
        positions = {40, 2, 1};

    // A folder as the user has it: the archive, unpacked by the real start-up.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QFile::copy(QStringLiteral(ZAVIREL_ARCHIVE), QStringLiteral("Data.qlx"));

    CountingClock clock;
    const std::unique_ptr<FileSystem> files = FileSystem::system();
    QuietSession session;
    const std::unique_ptr<ProcessLauncher> launcher = ProcessLauncher::system();
    const std::unique_ptr<FolderLock> folderLock = FolderLock::system();
    const std::unique_ptr<DesktopWindows> desktop = DesktopWindows::system();
    TfrmMain window(Services{.clock = &clock,
                             .files = files.get(),
                             .session = &session,
                             .launcher = launcher.get(),
                             .folderLock = folderLock.get(),
                             .desktop = desktop.get(),
                             .archive = kShippedArchive});
    if (session.failed) {
        std::fprintf(stderr, "bench_pacing: the window did not come up\n");
        return 1;
    }
    window.showCentred();
    processFor(300);

    if (framesOnly) {
        frameCost(window);
        DataPackage(window.services()).cleanUp();
        return 0;
    }
    std::printf("Platform: %s, %d s per interval, %d cores\n", qPrintable(QGuiApplication::platformName()),
                seconds, QThread::idealThreadCount());
    std::printf("\nPacing with the search off (lateness = clock when shown - time the frame was due):\n");
    std::printf("                                                   lateness by the clock    after due (precise)\n");
    std::printf("position interval    due/s  shown/s  ratio delays     p50     p99     max      p50      p99  passes/s UI us/fr\n");
    std::printf("             (ms)                                    (ms)    (ms)    (ms)     (ms)     (ms)\n");
    for (int position : positions)
        pacing(window, clock, position, seconds);

    frameCost(window);
    searches(window, 5);
    DataPackage(window.services()).cleanUp();
    return 0;
}
