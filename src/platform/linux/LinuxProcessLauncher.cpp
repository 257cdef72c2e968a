// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ProcessLauncher.h"
#include "ErrorTail.h"
#include "FailureReason.h"
#include "FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

extern char **environ;

// Newer than the headers of some systems; the kernels that know neither
// refuse them with EINVAL.
#ifndef MFD_EXEC
#define MFD_NOEXEC_SEAL 0x0008U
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

    // The descriptor to run, and to copy from, -1 unless complete and sealed.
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

// The read end of a started process's standard error: what comes is copied
// to ours at once and its end kept, read as the event loop says it is there.
class ErrorCopy
{
public:
    explicit ErrorCopy(int fd)
        : m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [this] { read(); });
    }
    ~ErrorCopy() { finish(); }
    ErrorCopy(const ErrorCopy &) = delete;
    ErrorCopy &operator=(const ErrorCopy &) = delete;

    int fd() const { return m_fd; }

    // Reads what is waiting, without waiting for more; at the pipe's end
    // (every writer gone) it is closed.
    void read()
    {
        char block[4096];
        // A process that writes without end gets the event loop back now and then.
        for (int round = 0; m_fd >= 0 && round < 64; ++round) {
            const ssize_t n = ::read(m_fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                copy(block, n);
                m_tail.append(block, n);
                continue;
            }
            if (n == 0 || errno != EAGAIN)
                finish();
            break;
        }
    }

    QStringList lines() const { return m_tail.lines(); }

private:
    static void copy(const char *data, ssize_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(STDERR_FILENO, data, std::size_t(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // no standard error to copy to: the lines are still kept
            data += n;
            size -= n;
        }
    }

    void finish()
    {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier m_notifier;
    ErrorTail m_tail;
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
    int program = -1;
    int errors = -1; // the write end of the pipe for its standard error; -1: ours
    char *const *argv = nullptr;
    sigset_t mask;
    int execError = 0;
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
    if (!fromDevNull(STDIN_FILENO, O_RDONLY) || !fromDevNull(STDOUT_FILENO, O_WRONLY) || ::setsid() < 0
        || (start.errors >= 0 && ::dup2(start.errors, STDERR_FILENO) != STDERR_FILENO)) {
        start.setupError = errno;
        ::_exit(127);
    }
    // Only a descriptor that stays open across the exec can run a #! script.
    if (::fcntl(start.program, F_SETFD, 0) == 0)
        ::execveat(start.program, "", start.argv, environ, AT_EMPTY_PATH);
    start.execError = errno;
    ::_exit(127);
}

// Runs the program behind the descriptor in a child that shares our memory
// until the exec, as posix_spawn's own does (which runs programs by name
// only). The process id, or -1 with the reason in `error`.
pid_t spawn(int program, char *const *argv, int errors, int &error)
{
    ChildStart start;
    start.program = program;
    start.errors = errors;
    start.argv = argv;
    constexpr std::size_t kChildStack = 64 * 1024;
    void *stack = ::mmap(nullptr, kChildStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        error = errno;
        return -1;
    }
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &start.mask);
    pid_t pid = ::clone(childMain, static_cast<char *>(stack) + kChildStack, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    error = errno;
    ::pthread_sigmask(SIG_SETMASK, &start.mask, nullptr);
    ::munmap(stack, kChildStack);
    // The child has run the program or given up by now.
    if (pid > 0 && (start.setupError || start.execError)) {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        error = start.setupError ? start.setupError : start.execError;
        pid = -1;
    }
    return pid;
}

bool isPrivateFolder(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

// Where a private copy may be written: folders of the user's own that no one
// else may write to, the session's runtime folder first (memory, gone at
// logout), then the user's cache, made when missing.
struct CopyFolder
{
    std::string path;
    bool made;
};

std::vector<CopyFolder> copyFolders()
{
    std::vector<CopyFolder> folders;
    if (const char *runtime = ::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        folders.push_back({runtime, false});
    std::string home;
    if (const char *variable = ::getenv("HOME"); variable && variable[0] == '/') {
        home = variable;
    } else if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    if (!home.empty())
        folders.push_back({home + "/.cache", true});
    return folders;
}

// A copy of the sealed image, for a system that runs no program from memory:
// written into a fresh folder only we may write to, made unwritable, opened
// again for reading only, and removed, folder and all, before it runs: what
// the returned descriptor runs is the image's bytes, and nothing of it is
// left behind. -1 with the reason in `error`.
int privateCopy(int image, const std::string &parent, const char *name, int &error)
{
    const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info{};
    if (parentFd < 0 || ::fstat(parentFd, &info) != 0 || !isPrivateFolder(info)) {
        error = parentFd < 0 ? errno : EPERM;
        if (parentFd >= 0)
            ::close(parentFd);
        return -1;
    }
    // Made and used through the folder checked, never by a path that could
    // come to lead elsewhere.
    std::string folderName;
    for (int attempt = 0; attempt < 100 && folderName.empty(); ++attempt) {
        unsigned char random[8];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
            break;
        std::string candidate = "zavirel-unpacker-";
        for (const unsigned char byte : random)
            candidate += "abcdefghijklmnopqrstuvwxyz012345"[byte % 32];
        if (::mkdirat(parentFd, candidate.c_str(), 0700) == 0)
            folderName = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (folderName.empty()) {
        error = errno;
        ::close(parentFd);
        return -1;
    }
    int result = -1;
    const int folderFd = ::openat(parentFd, folderName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat made{};
    if (folderFd < 0 || ::fstat(folderFd, &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != ::geteuid()
        || (made.st_mode & 077) != 0) {
        error = folderFd < 0 ? errno : EPERM;
    } else {
        // Under the program's own name, as the system shows it.
        const char *kName = name[0] && !std::strchr(name, '/') ? name : "program";
        const int out = ::openat(folderFd, kName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
        struct stat written{};
        bool ok = out >= 0;
        error = errno;
        char block[64 * 1024];
        for (off_t offset = 0; ok;) {
            const ssize_t n = ::pread(image, block, sizeof block, offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                error = errno;
                break;
            }
            for (ssize_t done = 0; ok && done < n;) {
                const ssize_t w = ::write(out, block + done, std::size_t(n - done));
                if (w < 0 && errno == EINTR)
                    continue;
                ok = w > 0;
                error = errno;
                done += w;
            }
            offset += n;
        }
        ok = ok && ::fsync(out) == 0 && ::fchmod(out, 0500) == 0 && ::fstat(out, &written) == 0;
        if (!ok && out >= 0)
            error = errno ? errno : EIO;
        if (out >= 0)
            ::close(out); // a descriptor open for writing would keep it from running
        if (ok) {
            const int in = ::openat(folderFd, kName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            struct stat opened{};
            if (in >= 0 && ::fstat(in, &opened) == 0 && opened.st_dev == written.st_dev
                && opened.st_ino == written.st_ino) {
                result = in;
            } else {
                error = in < 0 ? errno : EPERM;
                if (in >= 0)
                    ::close(in);
            }
        }
        ::unlinkat(folderFd, kName, 0);
    }
    if (folderFd >= 0)
        ::close(folderFd);
    ::unlinkat(parentFd, folderName.c_str(), AT_REMOVEDIR);
    ::close(parentFd);
    return result;
}

// The system would run the image's bytes from a file, not from memory.
bool refusedFromMemory(int error)
{
    return error == EACCES || error == EPERM;
}

// An image runs from memory or, where the system refuses that, from a
// private copy of it; never from the file it was read from, which may have
// changed since. Without an image the open file runs. The process id, or -1
// with the reason told.
pid_t spawnImage(const ProgramImage *image, const OpenFile &file, const QByteArray &name, char *const *argv,
                 int errors)
{
    int error = 0;
    pid_t pid = -1;
    if (!image) {
        pid = spawn(file.nativeHandle(), argv, errors, error);
    } else if (const int memory = static_cast<const MemfdImage *>(image)->runnable(); memory < 0) {
        error = EBADF;
    } else {
        pid = spawn(memory, argv, errors, error);
        const int fromMemory = error;
        if (pid < 0 && refusedFromMemory(fromMemory)) {
            int fromCopy = ENOENT; // no folder to write it in
            bool ranCopy = false;
            for (const CopyFolder &folder : copyFolders()) {
                if (folder.made)
                    ::mkdir(folder.path.c_str(), 0700);
                const int copy = privateCopy(memory, folder.path, name.constData(), fromCopy);
                if (copy < 0)
                    continue;
                pid = spawn(copy, argv, errors, fromCopy);
                ::close(copy);
                ranCopy = true;
                // A folder that runs nothing (mounted noexec) may have a next one that does.
                if (pid > 0 || !refusedFromMemory(fromCopy))
                    break;
            }
            // The program's own failure (a missing interpreter, say) is said as it is.
            if (pid < 0 && (!ranCopy || refusedFromMemory(fromCopy))) {
                //: %1 is a program's name, %2 and %3 the system's reasons for each way of starting it.
                FailureReason::tell(
                    QCoreApplication::translate("LinuxProcessLauncher",
                                                "cannot start %1 from memory (%2) nor from a private copy (%3)")
                        .arg(QFile::decodeName(name), FailureReason::errorText(fromMemory),
                             FailureReason::errorText(fromCopy)));
                return -1;
            }
            error = fromCopy;
        }
    }
    if (pid < 0) {
        //: %1 is a program's name, %2 the system's reason.
        FailureReason::tell(QCoreApplication::translate("LinuxProcessLauncher", "cannot start %1: %2")
                                .arg(QFile::decodeName(name), FailureReason::errorText(error)));
        return -1;
    }
    return pid;
}

class LinuxProcessLauncher final : public ProcessLauncher
{
public:
    std::unique_ptr<ProgramImage> newImage(const QByteArray &name) override;
    qint64 start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                 const QList<QByteArray> &arguments) override;
    bool hasEnded(qint64 pid) override;
    std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) override;
    Ending ending(qint64 pid) override;
    QStringList lastErrors(qint64 pid) override;
    void stop(qint64 pid, int graceMs) override;

private:
    void collectWhenEnded(qint64 pid);
    void collected(qint64 pid, int status);

    std::vector<std::unique_ptr<PidfdEndWatch>> m_collectors;
    std::map<qint64, std::unique_ptr<ErrorCopy>> m_errors;
    std::map<qint64, Ending> m_endings;
};

} // namespace

std::unique_ptr<ProcessLauncher> ProcessLauncher::system()
{
    return std::make_unique<LinuxProcessLauncher>();
}

std::unique_ptr<ProgramImage> LinuxProcessLauncher::newImage(const QByteArray &name)
{
    // Runnable on a system that makes memfds unrunnable unless asked
    // (vm.memfd_noexec = 1). Where it refuses runnable ones (2), the memfd
    // still holds the checked bytes: a private copy of it runs.
    const unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int fd = ::memfd_create(name.constData(), flags | MFD_EXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::memfd_create(name.constData(), flags | MFD_NOEXEC_SEAL);
    if (fd < 0 && errno == EINVAL)
        fd = ::memfd_create(name.constData(), flags);
    return fd < 0 ? nullptr : std::make_unique<MemfdImage>(fd);
}

qint64 LinuxProcessLauncher::start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                                   const QList<QByteArray> &arguments)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(name.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    // Its standard error a pipe to us, ours never to wait on; where none can
    // be made it writes to ours directly.
    int pipeEnds[2] = {-1, -1};
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0 || ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK) != 0) {
        for (const int end : pipeEnds) {
            if (end >= 0)
                ::close(end);
        }
        pipeEnds[0] = pipeEnds[1] = -1;
    }
    const pid_t pid = spawnImage(image, file, name, argv.data(), pipeEnds[1]);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    if (pid < 0) {
        if (pipeEnds[0] >= 0)
            ::close(pipeEnds[0]);
        return -1;
    }
    if (pipeEnds[0] >= 0)
        m_errors[pid] = std::make_unique<ErrorCopy>(pipeEnds[0]);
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
    if (pid <= 0 || m_endings.contains(pid))
        return true;
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(pid_t(pid), &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == pid_t(pid))
        collected(pid, status);
    return result == pid_t(pid) || (result < 0 && errno == ECHILD);
}

void LinuxProcessLauncher::collected(qint64 pid, int status)
{
    Ending &ending = m_endings[pid];
    ending.ended = true;
    ending.signalled = WIFSIGNALED(status);
    ending.code = ending.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
}

ProcessLauncher::Ending LinuxProcessLauncher::ending(qint64 pid)
{
    const auto found = m_endings.find(pid);
    return found == m_endings.end() ? Ending{} : found->second;
}

QStringList LinuxProcessLauncher::lastErrors(qint64 pid)
{
    const auto found = m_errors.find(pid);
    if (found == m_errors.end())
        return {};
    found->second->read();
    return found->second->lines();
}

std::unique_ptr<ProcessEndWatch> LinuxProcessLauncher::watchEnd(qint64 pid)
{
    const int pidfd = pidfdOpen(pid);
    return pidfd < 0 ? nullptr : std::make_unique<PidfdEndWatch>(pidfd);
}

// Until collected, the process keeps its id: the signals cannot reach
// another process that came to have it. A stopped process hears nothing
// until it is continued: it is asked to end, then continued, so that it can
// put away what it was writing.
void LinuxProcessLauncher::stop(qint64 pid, int graceMs)
{
    if (hasEnded(pid))
        return;
    ::kill(pid_t(pid), SIGTERM);
    ::kill(pid_t(pid), SIGCONT);
    // What it says meanwhile is read: it never waits on a full pipe.
    const auto errors = m_errors.find(pid);
    ErrorCopy *copy = errors == m_errors.end() ? nullptr : errors->second.get();
    const int pidfd = pidfdOpen(pid);
    if (pidfd >= 0) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 deadline = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + graceMs;
        for (;;) {
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const qint64 left = deadline - (qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
            pollfd watched[2] = {{pidfd, POLLIN, 0}, {copy ? copy->fd() : -1, POLLIN, 0}};
            const int ready = left > 0 ? ::poll(watched, 2, int(left)) : 0;
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready > 0 && watched[1].revents && copy)
                copy->read();
            if (ready <= 0 || watched[0].revents)
                break;
        }
        ::close(pidfd);
    }
    if (copy)
        copy->read(); // what it said last, before it ended
    if (!hasEnded(pid)) {
        ::kill(pid_t(pid), SIGKILL);
        int status = 0;
        pid_t result;
        while ((result = ::waitpid(pid_t(pid), &status, 0)) < 0 && errno == EINTR) {
        }
        if (result == pid_t(pid))
            collected(pid, status);
    }
}
