// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "X11Display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <QtGui/qguiapplication_platform.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

void (*g_endWhenConnectingFails)() = nullptr;

int brokenWhileConnecting(Display *)
{
    g_endWhenConnectingFails();
    std::_Exit(1); // not reached
}

// What the crash handler uses, made before it is armed: in there only what
// is async-signal-safe may run.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS};
struct sigaction g_beforeCrashGuard[std::size(kCrashSignals)];
bool g_crashGuardArmed = false;
const char *g_lossLine = nullptr;
std::size_t g_lossLineLength = 0;
// The local display's two addresses, as xcb tries them: the abstract one and the file.
sockaddr_un g_serverAddresses[2];
socklen_t g_serverAddressLengths[2];

// False only when neither of the local display's addresses takes a
// connection: its server is gone. Async-signal-safe.
bool serverAnswers()
{
    for (std::size_t i = 0; i < std::size(g_serverAddresses); ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return true; // cannot tell
        const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&g_serverAddresses[i]),
                                     g_serverAddressLengths[i]);
        ::close(fd);
        if (result == 0)
            return true;
    }
    return false;
}

void onCrashWhileConnecting(int number)
{
    if (!serverAnswers()) {
        const char *line = g_lossLine;
        std::size_t length = g_lossLineLength;
        while (length > 0) {
            const ssize_t written = ::write(STDERR_FILENO, line, length);
            if (written <= 0)
                break;
            line += written;
            length -= std::size_t(written);
        }
        ::_exit(1);
    }
    // The display is there: the crash is a crash, and ends the process as one.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// The local display's addresses for DISPLAY (":N", "unix:N", with or without
// ".S"); false for a display elsewhere.
bool findLocalServer()
{
    char *host = nullptr;
    int number = 0;
    if (!xcb_parse_display(nullptr, &host, &number, nullptr))
        return false;
    const bool local = host[0] == '\0' || std::strcmp(host, "unix") == 0;
    std::free(host);
    if (!local)
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    for (std::size_t i = 0; i < std::size(g_serverAddresses); ++i) {
        sockaddr_un &address = g_serverAddresses[i];
        address = {};
        address.sun_family = AF_UNIX;
        const std::size_t start = i == 0 ? 1 : 0; // the abstract name begins with a zero byte
        std::memcpy(address.sun_path + start, path.constData(), std::size_t(path.size()));
        g_serverAddressLengths[i] = socklen_t(offsetof(sockaddr_un, sun_path) + start + std::size_t(path.size()));
    }
    return true;
}

} // namespace

namespace X11Display {

bool reachable()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

bool ensureAvailable()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // A write to a display that has gone must fail, so that the loss is
    // noticed and told, rather than end the program by SIGPIPE on the spot.
    // (What the program starts gets the default back.)
    std::signal(SIGPIPE, SIG_IGN);

    const bool ok = reachable();
    if (!ok) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "zavirel: cannot open the X11 display%s%s%s; Zavirel needs an X11 display "
                     "or a Wayland one (with Qt's Wayland plugin)\n",
                     display.isEmpty() ? " (DISPLAY is not set" : " \"", display.constData(),
                     display.isEmpty() ? ")" : "\"");
    }
    return ok;
}

void endWhenConnectingFails(void (*end)())
{
    g_endWhenConnectingFails = end;
    XSetIOErrorHandler(brokenWhileConnecting);
}

void endCrashesWhileConnecting(const char *line)
{
    if (g_crashGuardArmed || !findLocalServer())
        return;
    g_lossLine = line;
    g_lossLineLength = std::strlen(line);
    struct sigaction action = {};
    action.sa_handler = onCrashWhileConnecting;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        ::sigaction(kCrashSignals[i], &action, &g_beforeCrashGuard[i]);
    g_crashGuardArmed = true;
}

void connected()
{
    if (!g_crashGuardArmed)
        return;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        ::sigaction(kCrashSignals[i], &g_beforeCrashGuard[i], nullptr);
    g_crashGuardArmed = false;
}

bool lost()
{
    static xcb_connection_t *const connection = [] {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }();
    return connection && xcb_connection_has_error(connection) != 0;
}

} // namespace X11Display
