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

} // namespace

namespace DesktopDisplay {

bool ensureAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        g_desktop = asked(platform);
        if (g_desktop == Desktop::None)
            return true; // someone chose another platform on purpose
    } else {
        g_desktop = WaylandDisplay::offered() ? Desktop::Wayland : Desktop::X11;
    }
    if (g_desktop == Desktop::Wayland) {
        // XWayland stays the way out where the user's choice allows it.
        const bool x11Left = (platform.isEmpty() || platform.contains("xcb"))
                             && !qEnvironmentVariableIsEmpty("DISPLAY");
        if (WaylandDisplay::ensureAvailable(!x11Left)) {
            if (!platform.isEmpty())
                qputenv("QT_QPA_PLATFORM", platform); // the user's list, as it was
            return true;
        }
        if (!x11Left)
            return false;
        g_desktop = Desktop::X11;
    }
    return X11Display::ensureAvailable();
}

bool reachable()
{
    switch (g_desktop) {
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
    if (g_desktop == Desktop::X11)
        X11Display::endWhenConnectingFails(end);
}

void endWhenLost(void (*end)())
{
    if (g_desktop == Desktop::Wayland)
        WaylandDisplay::endWhenLost(end);
}

bool lost()
{
    switch (g_desktop) {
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
    return g_desktop == Desktop::Wayland ? "Wayland" : "X11";
}

} // namespace DesktopDisplay

std::unique_ptr<DesktopWindows> DesktopWindows::system()
{
    if (g_desktop == Desktop::Wayland)
        return makeWaylandDesktopWindows();
    return makeX11DesktopWindows();
}
