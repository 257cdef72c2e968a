// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SteadyClock.h"

#include <sys/prctl.h>

namespace {

// How late the kernel may wake a sleeper of ours to save itself a wake-up
// (50 µs unless a thread asks otherwise).
constexpr unsigned long kTimerSlackNs = 1000;

class LinuxClock final : public SteadyClock
{
public:
    void sharpenWakeUps() const override;
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<LinuxClock>();
}

void LinuxClock::sharpenWakeUps() const
{
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
}
