// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SteadyClock.h"

#include <windows.h>
#include <timeapi.h>

namespace {

// The steady clock is QueryPerformanceCounter here; a sleep, though, ends
// on the system's timer tick, 15.6 ms unless a process asks for finer.
class WindowsClock final : public SteadyClock
{
public:
    void sharpenWakeUps() const override;
    void relaxWakeUps() const override;
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<WindowsClock>();
}

// A 1 ms tick for the whole system while it is held: the system counts the
// requests and keeps the finest until each has been ended.
void WindowsClock::sharpenWakeUps() const
{
    timeBeginPeriod(1);
}

void WindowsClock::relaxWakeUps() const
{
    timeEndPeriod(1);
}
