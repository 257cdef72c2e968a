#include "X11Display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <QtGui/qguiapplication_platform.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

void (*g_endWhenConnectingFails)() = nullptr;

int brokenWhileConnecting(Display *)
{
    g_endWhenConnectingFails();
    std::_Exit(1); // not reached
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

bool lost()
{
    static xcb_connection_t *const connection = [] {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }();
    return connection && xcb_connection_has_error(connection) != 0;
}

} // namespace X11Display
