// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The X11 display (under Wayland, XWayland): DesktopDisplay's functions
// when the program runs on X11 (see Display.h).
namespace X11Display {

// Chooses Qt's X11 platform and checks that the display opens; says why in
// one line on standard error when it does not.
bool ensureAvailable();
bool reachable();
void endWhenConnectingFails(void (*end)());
void endCrashesWhileConnecting(const char *line);
void connected();
bool lost();

} // namespace X11Display
