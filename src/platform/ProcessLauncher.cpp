/*
 * Starts a program in a session of its own with its standard streams on /dev/null, and later tells
 * whether it has ended. The id from startDetached() is what hasEnded() polls; that poll also
 * collects the ended child, which would otherwise stay a zombie.
 */
#include "ProcessLauncher.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

qint64 ProcessLauncher::startDetached(const QByteArray &program, const QList<QByteArray> &arguments)
{
    // The pointers borrow the byte arrays' memory, which outlives the spawn call; argv must end
    // with a null.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: no controlling terminal, untouched by our terminal's signals.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? qint64(pid) : -1;
}

bool ProcessLauncher::hasEnded(qint64 pid)
{
    // A failed start gives -1, which waitpid would take as "any child" and so collect another
    // process.
    if (pid <= 0)
        return true;
    int status = 0;
    const pid_t result = ::waitpid(pid_t(pid), &status, WNOHANG);
    // ECHILD covers a child collected by an earlier call, so asking again still gives true.
    return result == pid_t(pid) || (result < 0 && errno == ECHILD);
}
