// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A Wayland display, Qt's own Wayland platform on it: DesktopDisplay's
// functions when the program runs natively on Wayland (see Display.h).
namespace WaylandDisplay {

// True when the session is a Wayland one and Qt's Wayland plugin is there.
bool offered();

// Chooses Qt's Wayland platform and opens the program's first connection to
// the compositor, the one that watches it; says why in one line on standard
// error, when asked to, when it does not open.
bool ensureAvailable(bool sayWhy);

// True while the compositor has hung up none of the program's connections,
// the first nor Qt's.
bool reachable();

// Once the application object is made: calls `end` on the UI thread the
// moment the compositor hangs up the first connection, often ahead of Qt,
// which ends the process at once (after a message) when its own breaks.
void endWhenLost(void (*end)());

// The opposite of reachable(), once the application object is made. Any
// thread may ask.
bool lost();

} // namespace WaylandDisplay
