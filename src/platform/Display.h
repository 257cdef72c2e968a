#pragma once

// The program needs an X11 display (under Wayland it runs through XWayland).
namespace DesktopDisplay {

// Chooses the X11 platform unless another was asked for, and checks that the
// display can be opened. When it cannot, says so in one line on standard
// error and returns false.
bool ensureAvailable();

// True when a new connection to the display opens now; says nothing.
bool reachable();

// While the application object connects (Qt opens the display through
// Xlib, which otherwise ends the process itself, with lines of its own, when
// the connection breaks): calls `end`, which must not return, instead. Qt
// puts its own handler in place once connected.
void endWhenConnectingFails(void (*end)());

// While the application object connects, a crash inside the platform's own
// connection code (Qt's xcb plugin meets replies a server that has gone left
// unmade) ends the program as the display's loss does, when the display is
// indeed gone: `line` on standard error and status 1. A crash with the display
// still there stays a crash. Nothing has been unpacked at that moment, so
// there is nothing to clean up.
void endCrashesWhileConnecting(const char *line);

// Once connected: a crash is a crash again.
void connected();

// Once the application object is made: true when the connection the
// program's windows go through has broken, the display gone. Any thread may
// ask.
bool lost();

} // namespace DesktopDisplay
