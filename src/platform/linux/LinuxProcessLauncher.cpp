#include "ProcessLauncher.h"
#include "FailureReason.h"
#include "FileSystem.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// Newer than the headers of some systems; the kernels that know neither
// refuse them with EINVAL.
#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U
#endif

namespace {

// A sealed memfd. Its bytes are the program: running it needs neither the
// file it came from nor that file's mode.
class MemfdImage final : public ProgramImage
{
public:
    explicit MemfdImage(int fd)
        : m_fd(fd)
    {
    }
    ~MemfdImage() override { ::close(m_fd); }
    MemfdImage(const MemfdImage &) = delete;
    MemfdImage &operator=(const MemfdImage &) = delete;

    bool append(const char *data, qsizetype size) override
    {
        while (m_ok && size > 0) {
            const ssize_t n = ::write(m_fd, data, std::size_t(size));
            if (n < 0 && errno == EINTR)
                continue;
            m_ok = n > 0;
            data += n;
            size -= n;
        }
        return m_ok;
    }

    bool seal() override
    {
        m_sealed = m_ok && ::fcntl(m_fd, F_ADD_SEALS, F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) == 0;
        return m_sealed;
    }

    // The descriptor to run, -1 unless complete and sealed.
    int runnable() const { return m_sealed ? m_fd : -1; }

private:
    int m_fd;
    bool m_ok = true;
    bool m_sealed = false;
};

// A process descriptor turns readable when the process ends (Linux 5.3).
class PidfdEndWatch final : public ProcessEndWatch
{
public:
    explicit PidfdEndWatch(int pidfd)
        : m_pidfd(pidfd)
        , m_notifier(std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read))
    {
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &ProcessEndWatch::ended);
    }
    ~PidfdEndWatch() override
    {
        m_notifier.reset();
        ::close(m_pidfd);
    }
    PidfdEndWatch(const PidfdEndWatch &) = delete;
    PidfdEndWatch &operator=(const PidfdEndWatch &) = delete;

    // A process descriptor stays readable once the process has ended.
    void stopWatching() { m_notifier->setEnabled(false); }

private:
    int m_pidfd;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

int pidfdOpen(qint64 pid)
{
    return pid <= 0 ? -1 : int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
}

// What the child needs, prepared by the parent: the child shares the
// parent's memory until it runs the program, so it allocates nothing and
// leaves its errors here.
struct ChildStart
{
    int image = -1;
    int file = -1;
    char *const *argv = nullptr;
    sigset_t mask;
    int imageError = 0;
    int fileError = 0;
    int setupError = 0;
};

// Standard input and output from /dev/null.
bool fromDevNull(int target, int flags)
{
    const int fd = ::open("/dev/null", flags);
    if (fd < 0)
        return false;
    if (fd == target)
        return true;
    const bool ok = ::dup2(fd, target) == target;
    ::close(fd);
    return ok;
}

// Only a descriptor that stays open across the exec can run a #! script.
void runFrom(int fd, char *const *argv, int &error)
{
    if (fd < 0)
        return;
    if (::fcntl(fd, F_SETFD, 0) == 0)
        ::execveat(fd, "", argv, environ, AT_EMPTY_PATH);
    error = errno;
}

// It runs on a stack of its own, which AddressSanitizer, where it is built
// in, takes for a stack it does not know and warns of on our standard error.
__attribute__((no_sanitize_address)) int childMain(void *argument)
{
    ChildStart &start = *static_cast<ChildStart *>(argument);
    // Our handlers (the termination signals' pipe) must not run in here: the
    // program to come gets the default actions, then the signals we blocked.
    // A broken pipe, which we ignore for the display's sake, ends it as usual.
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action;
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_DFL
            && (action.sa_handler != SIG_IGN || number == SIGPIPE)) {
            action.sa_handler = SIG_DFL;
            ::sigaction(number, &action, nullptr);
        }
    }
    ::sigprocmask(SIG_SETMASK, &start.mask, nullptr);
    // Nothing to read, and its chatter on standard output is not ours to show;
    // a session of its own: no controlling terminal, untouched by our terminal's signals.
    if (!fromDevNull(STDIN_FILENO, O_RDONLY) || !fromDevNull(STDOUT_FILENO, O_WRONLY) || ::setsid() < 0) {
        start.setupError = errno;
        ::_exit(127);
    }
    runFrom(start.image, start.argv, start.imageError);
    runFrom(start.file, start.argv, start.fileError);
    ::_exit(127);
}

class LinuxProcessLauncher final : public ProcessLauncher
{
public:
    std::unique_ptr<ProgramImage> newImage(const QByteArray &name) override;
    qint64 start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                 const QList<QByteArray> &arguments) override;
    bool hasEnded(qint64 pid) override;
    std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) override;
    void stop(qint64 pid, int graceMs) override;

private:
    void collectWhenEnded(qint64 pid);

    std::vector<std::unique_ptr<PidfdEndWatch>> m_collectors;
};

} // namespace

std::unique_ptr<ProcessLauncher> ProcessLauncher::system()
{
    return std::make_unique<LinuxProcessLauncher>();
}

std::unique_ptr<ProgramImage> LinuxProcessLauncher::newImage(const QByteArray &name)
{
    // Runnable on a system that makes memfds unrunnable unless asked
    // (vm.memfd_noexec = 1); where it refuses them all (2), there is no image.
    const unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int fd = ::memfd_create(name.constData(), flags | MFD_EXEC);
    if (fd < 0 && errno == EINVAL)
        fd = ::memfd_create(name.constData(), flags);
    return fd < 0 ? nullptr : std::make_unique<MemfdImage>(fd);
}

// posix_spawn() runs a program by its name only; this runs it from a
// descriptor, in a child that shares our memory until the exec, as
// posix_spawn's own does.
qint64 LinuxProcessLauncher::start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                                   const QList<QByteArray> &arguments)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(name.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    ChildStart start;
    start.image = image ? static_cast<const MemfdImage *>(image)->runnable() : -1;
    start.file = file.nativeHandle();
    start.argv = argv.data();

    constexpr std::size_t stackSize = 64 * 1024;
    void *stack = ::mmap(nullptr, stackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    pid_t pid = -1;
    int error = errno;
    if (stack != MAP_FAILED) {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &start.mask);
        pid = ::clone(childMain, static_cast<char *>(stack) + stackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
        error = errno;
        ::pthread_sigmask(SIG_SETMASK, &start.mask, nullptr);
        ::munmap(stack, stackSize);
    }
    // The child has run the program or given up by now; it tries the file
    // only when the image did not run.
    const bool ran = pid > 0 && !start.setupError && !start.fileError;
    if (pid > 0 && !ran) {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (!ran) {
        const int reason = pid < 0 ? error : start.setupError ? start.setupError : start.fileError;
        if (pid > 0 && !start.setupError && start.image >= 0 && start.imageError != start.fileError)
            FailureReason::tell("cannot start %s from memory (%s) nor from its file (%s)", name.constData(),
                                std::strerror(start.imageError), std::strerror(start.fileError));
        else
            FailureReason::tell("cannot start %s: %s", name.constData(), std::strerror(reason));
        return -1;
    }
    collectWhenEnded(pid);
    return qint64(pid);
}

void LinuxProcessLauncher::collectWhenEnded(qint64 pid)
{
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0)
        return; // collected by hasEnded() alone
    auto watch = std::make_unique<PidfdEndWatch>(pidfd);
    PidfdEndWatch *collector = watch.get();
    QObject::connect(collector, &ProcessEndWatch::ended, collector, [this, collector, pid] {
        if (hasEnded(pid))
            collector->stopWatching();
    });
    m_collectors.push_back(std::move(watch));
}

bool LinuxProcessLauncher::hasEnded(qint64 pid)
{
    if (pid <= 0)
        return true;
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(pid_t(pid), &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    return result == pid_t(pid) || (result < 0 && errno == ECHILD);
}

std::unique_ptr<ProcessEndWatch> LinuxProcessLauncher::watchEnd(qint64 pid)
{
    const int pidfd = pidfdOpen(pid);
    return pidfd < 0 ? nullptr : std::make_unique<PidfdEndWatch>(pidfd);
}

// Until collected, the process keeps its id: the signals cannot reach
// another process that came to have it.
void LinuxProcessLauncher::stop(qint64 pid, int graceMs)
{
    if (hasEnded(pid))
        return;
    ::kill(pid_t(pid), SIGTERM);
    const int pidfd = pidfdOpen(pid);
    if (pidfd >= 0) {
        pollfd ended{pidfd, POLLIN, 0};
        while (::poll(&ended, 1, graceMs) < 0 && errno == EINTR) {
        }
        ::close(pidfd);
    }
    if (!hasEnded(pid)) {
        ::kill(pid_t(pid), SIGKILL);
        int status;
        while (::waitpid(pid_t(pid), &status, 0) < 0 && errno == EINTR) {
        }
    }
}
