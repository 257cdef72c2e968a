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
#include <cstdio>
#include <poll.h>

namespace {

// Connected before Qt's own connection and never sent a request: the
// compositor has nothing to tell it, so anything to read is its end.
wl_display *g_watch = nullptr;
int g_watchFd = -1;

bool hungUp()
{
    if (g_watchFd < 0)
        return false;
    pollfd watch{g_watchFd, POLLIN, 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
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
    g_watch = wl_display_connect(nullptr);
    if (!g_watch) {
        if (!sayWhy)
            return false;
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "zavirel: cannot connect to the Wayland display \"%s\"\n",
                     display.isEmpty() ? "wayland-0" : display.constData());
        return false;
    }
    g_watchFd = wl_display_get_fd(g_watch);
    return true;
}

bool reachable()
{
    return g_watch && !hungUp();
}

void endWhenLost(void (*end)())
{
    if (g_watchFd < 0 || !QCoreApplication::instance())
        return;
    auto *notifier = new QSocketNotifier(g_watchFd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end] {
        if (hungUp())
            end();
    });
    if (hungUp())
        end();
}

bool lost()
{
    return hungUp();
}

} // namespace WaylandDisplay
