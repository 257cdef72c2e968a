// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Display.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include <windows.h>

namespace DesktopDisplay {

// A process without a desktop a user can see (a service, a scheduled task
// run without logon) has nowhere to show a window.
bool ensureAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true; // someone chose another platform on purpose (tests use "minimal")
    USEROBJECTFLAGS flags = {};
    const HWINSTA station = GetProcessWindowStation();
    if (station && GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)
        && !(flags.dwFlags & WSF_VISIBLE)) {
        std::fprintf(stderr, "zavirel: this session has no visible desktop to show a window on\n");
        return false;
    }
    return true;
}

// Windows keeps its desktop for as long as the session lasts, and ends the
// session through the session's own messages (see TerminationSignals).
bool reachable()
{
    return true;
}

void endWhenConnectingFails(void (*)())
{
}

void endWhenLost(void (*)())
{
}

void endCrashesWhileConnecting(const char *)
{
}

void connected()
{
}

bool lost()
{
    return false;
}

const char *name()
{
    return "Windows";
}

} // namespace DesktopDisplay
