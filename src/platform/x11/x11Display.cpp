/*
 * Settles Qt's platform choice before the application starts and, where that is X11, tests the
 * display with a throwaway connection, so that failure gives one readable line.
 */
#include "platform/Display.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <xcb/xcb.h>

namespace DesktopDisplay {

bool ensureAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true; // someone chose another platform on purpose (tests use "offscreen")
    qputenv("QT_QPA_PLATFORM", "xcb");

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, never null, so it has to be released in
    // both cases.
    xcb_disconnect(connection);
    if (!ok) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "zavirel: cannot open the X11 display%s%s%s; Zavirel needs an X11 display "
                     "(under Wayland, XWayland)\n",
                     display.isEmpty() ? " (DISPLAY is not set" : " \"", display.constData(),
                     display.isEmpty() ? ")" : "\"");
    }
    return ok;
}

} // namespace DesktopDisplay
