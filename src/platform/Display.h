// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The display the program's windows go to: on Linux a Wayland compositor or
// an X11 display (under Wayland without Qt's Wayland plugin, XWayland).
namespace DesktopDisplay {

// Chooses the platform unless another was asked for, and checks that the
// display can be opened. When it cannot, says so in one line on standard
// error and returns false.
bool ensureAvailable();

// True while the display is there (X11: a new connection opens now;
// Wayland: the program's first connection stands); says nothing. True
// without a display of either kind.
bool reachable();

// While the application object connects (Qt opens the display through
// Xlib, which otherwise ends the process itself, with lines of its own, when
// the connection breaks): calls `end`, which must not return, instead. Qt
// puts its own handler in place once connected.
void endWhenConnectingFails(void (*end)());

// Once the application object is made, where the display tells its own end
// (Wayland's compositor hangs up): calls `end` on the UI thread when it goes,
// ahead of Qt, which ends the process itself once its connection breaks.
void endWhenLost(void (*end)());

// The display's kind, as its loss is told: "X11", "Wayland".
const char *name();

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
