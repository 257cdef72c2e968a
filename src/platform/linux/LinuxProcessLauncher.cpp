#include "platform/ProcessLauncher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The file actions and attributes of one start, released however it goes.
class SpawnSetup
{
public:
    SpawnSetup()
    {
        m_error = posix_spawn_file_actions_init(&actions);
        m_haveActions = m_error == 0;
        if (!m_error)
            m_error = posix_spawnattr_init(&attributes);
        m_haveAttributes = m_haveActions && m_error == 0;
        // Nothing to read, and its chatter on standard output is not ours to show.
        if (!m_error)
            m_error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (!m_error)
            m_error = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // A session of its own: no controlling terminal, untouched by our terminal's signals.
        if (!m_error)
            m_error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    }

    ~SpawnSetup()
    {
        if (m_haveAttributes)
            posix_spawnattr_destroy(&attributes);
        if (m_haveActions)
            posix_spawn_file_actions_destroy(&actions);
    }

    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;

    // 0, or the error that kept the set-up from being complete.
    int error() const { return m_error; }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

private:
    int m_error = 0;
    bool m_haveActions = false;
    bool m_haveAttributes = false;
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

private:
    int m_pidfd;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class LinuxProcessLauncher final : public ProcessLauncher
{
public:
    qint64 startDetached(const QByteArray &program, const QList<QByteArray> &arguments) override;
    bool hasEnded(qint64 pid) override;
    std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) override;
};

} // namespace

std::unique_ptr<ProcessLauncher> ProcessLauncher::system()
{
    return std::make_unique<LinuxProcessLauncher>();
}

qint64 LinuxProcessLauncher::startDetached(const QByteArray &program, const QList<QByteArray> &arguments)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t pid = -1;
    int error = setup.error();
    if (!error)
        error = posix_spawn(&pid, program.constData(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (error) {
        std::fprintf(stderr, "zavirel: cannot start %s: %s\n", program.constData(), std::strerror(error));
        return -1;
    }
    return qint64(pid);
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
    if (pid <= 0)
        return nullptr;
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    return pidfd < 0 ? nullptr : std::make_unique<PidfdEndWatch>(pidfd);
}
