// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WaylandDisplay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <wayland-client-core.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

// Connected before Qt's own connection and never sent a request: the
// compositor has nothing to tell it, so anything to read is its end.
wl_display *g_watch = nullptr;
int g_watchFd = -1;
sockaddr_un g_compositor{}; // the address the watch connection went to
socklen_t g_compositorLength = 0;

bool watchHungUp()
{
    if (g_watchFd < 0)
        return false;
    pollfd watch{g_watchFd, POLLIN | POLLRDHUP, 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Whether the compositor has hung up any connection of ours, Qt's among
// them: Qt reads its connection to the end before it says it broke, so by
// its message the hang-up is there to see, whichever connection the
// compositor closed first.
bool compositorHungUp()
{
    if (watchHungUp())
        return true;
    if (g_compositorLength == 0)
        return false;
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds)
        return false;
    bool hungUp = false;
    while (const dirent *entry = ::readdir(fds)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == g_watchFd || fd == ::dirfd(fds))
            continue;
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(int(fd), reinterpret_cast<sockaddr *>(&peer), &length) != 0
            || length != g_compositorLength || std::memcmp(&peer, &g_compositor, length) != 0)
            continue;
        pollfd connection{int(fd), POLLRDHUP, 0};
        if (::poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
            hungUp = true;
            break;
        }
    }
    ::closedir(fds);
    return hungUp;
}

// libwayland's own complaints while our first connection is made would be a
// second line beside the program's; after it, they go out as they would.
bool g_connecting = false;

void logOfLibwayland(const char *format, va_list arguments)
{
    if (!g_connecting)
        std::vfprintf(stderr, format, arguments);
}

bool hasWaylandPlugin()
{
    QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    const QStringList pluginPaths = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &path : pluginPaths)
        folders.append(path + QStringLiteral("/platforms"));
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    for (const QString &folder : std::as_const(folders)) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

namespace WaylandDisplay {

bool offered()
{
    const bool session = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return session && hasWaylandPlugin();
}

bool ensureAvailable(bool sayWhy)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    // (What the program starts gets the default back.)
    // A write to a compositor that has gone must fail, so that the loss is
    // noticed and told, rather than end the program by SIGPIPE on the spot.
    std::signal(SIGPIPE, SIG_IGN);
    wl_log_set_handler_client(logOfLibwayland);
    g_connecting = true;
    g_watch = wl_display_connect(nullptr);
    g_connecting = false;
    if (!g_watch) {
        if (!sayWhy)
            return false;
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "zavirel: cannot connect to the Wayland display \"%s\"\n",
                     display.isEmpty() ? "wayland-0" : display.constData());
        return false;
    }
    g_watchFd = wl_display_get_fd(g_watch);
    socklen_t length = sizeof g_compositor;
    if (::getpeername(g_watchFd, reinterpret_cast<sockaddr *>(&g_compositor), &length) == 0
        && length <= sizeof g_compositor && g_compositor.sun_family == AF_UNIX)
        g_compositorLength = length;
    return true;
}

bool reachable()
{
    return g_watch && !compositorHungUp();
}

void endWhenLost(void (*end)())
{
    if (g_watchFd < 0 || !QCoreApplication::instance())
        return;
    auto *notifier = new QSocketNotifier(g_watchFd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end] {
        if (watchHungUp())
            end();
    });
    if (compositorHungUp())
        end();
}

bool lost()
{
    return compositorHungUp();
}

} // namespace WaylandDisplay
