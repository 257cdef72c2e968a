// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DesktopWindows.h"
#include "Display.h"
#include "WaylandDesktopWindows.h"
#include "WaylandDisplay.h"
#include "X11DesktopWindows.h"
#include "X11Display.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

// Linux has two desktops: Wayland, natively where the session is a Wayland
// one and Qt's Wayland plugin is there, and X11 (under Wayland, XWayland)
// otherwise. A platform the user asked for in QT_QPA_PLATFORM is theirs;
// one of neither kind (the tests' "offscreen") has no desktop to watch.
namespace {

enum class Desktop { None, X11, Wayland };

Desktop g_desktop = Desktop::None;
bool g_chosen = false;

// Qt tries the platforms of a list in turn: the first is the one asked for.
Desktop asked(const QByteArray &platform)
{
    const QByteArray first = platform.split(';').constFirst().trimmed();
    if (first.startsWith("xcb"))
        return Desktop::X11;
    if (first.startsWith("wayland"))
        return Desktop::Wayland;
    return Desktop::None;
}

// The desktop the environment names, before any connection is tried.
Desktop named()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return asked(platform);
    return WaylandDisplay::offered() ? Desktop::Wayland : Desktop::X11;
}

// The one chosen; until ensureAvailable() has run, the one the environment names.
Desktop desktop()
{
    if (!g_chosen) {
        g_desktop = named();
        g_chosen = true;
    }
    return g_desktop;
}

// Without a session bus, D-Bus would find or start one through the X
// display (XWayland's too), one that ends with the display, and Qt's
// accessibility bridge would wait on it without end should the display go
// meanwhile (the start deaf to SIGTERM, the unpacking begun). No bus is
// sought so: a session that has one says where it is.
void useNoBusThroughTheDisplay()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

} // namespace

namespace DesktopDisplay {

bool ensureAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    g_desktop = named();
    g_chosen = true;
    if (g_desktop == Desktop::None)
        return true; // someone chose another platform on purpose (tests use "offscreen")
    if (g_desktop == Desktop::Wayland) {
        // XWayland stays the way out where the user's choice allows it.
        const bool x11Left = (platform.isEmpty() || platform.contains("xcb"))
                             && !qEnvironmentVariableIsEmpty("DISPLAY");
        if (WaylandDisplay::ensureAvailable(!x11Left)) {
            if (!platform.isEmpty())
                qputenv("QT_QPA_PLATFORM", platform); // the user's list, as it was
            useNoBusThroughTheDisplay();
            return true;
        }
        if (!x11Left)
            return false;
        g_desktop = Desktop::X11;
    }
    const bool ok = X11Display::ensureAvailable();
    useNoBusThroughTheDisplay();
    return ok;
}

bool reachable()
{
    switch (desktop()) {
    case Desktop::X11:
        return X11Display::reachable();
    case Desktop::Wayland:
        return WaylandDisplay::reachable();
    case Desktop::None:
        break;
    }
    return true;
}

void endWhenConnectingFails(void (*end)())
{
    if (desktop() == Desktop::X11)
        X11Display::endWhenConnectingFails(end);
}

void endCrashesWhileConnecting(const char *line)
{
    if (desktop() == Desktop::X11)
        X11Display::endCrashesWhileConnecting(line);
}

void connected()
{
    if (desktop() == Desktop::X11)
        X11Display::connected();
}

void endWhenLost(void (*end)())
{
    if (desktop() == Desktop::Wayland)
        WaylandDisplay::endWhenLost(end);
}

bool lost()
{
    switch (desktop()) {
    case Desktop::X11:
        return X11Display::lost();
    case Desktop::Wayland:
        return WaylandDisplay::lost();
    case Desktop::None:
        break;
    }
    return false;
}

const char *name()
{
    return desktop() == Desktop::Wayland ? "Wayland" : "X11";
}

} // namespace DesktopDisplay

std::unique_ptr<DesktopWindows> DesktopWindows::system()
{
    if (desktop() == Desktop::Wayland)
        return makeWaylandDesktopWindows();
    return makeX11DesktopWindows();
}
