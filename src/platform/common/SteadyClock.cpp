// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SteadyClock.h"

#include <cmath>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

double SteadyClock::now() const
{
    const auto elapsed = std::chrono::floor<milliseconds>(steady_clock::now() - m_origin);
    return double(elapsed.count()) / kMillisecondsPerDay;
}

// now() reads `value` or more from the start of the first whole millisecond
// whose reading is that high.
Clock::WakeTime SteadyClock::wakeTimeFor(double value) const
{
    auto due = static_cast<long long>(std::ceil(value * kMillisecondsPerDay));
    while (double(due - 1) / kMillisecondsPerDay >= value)
        --due;
    while (double(due) / kMillisecondsPerDay < value)
        ++due;
    return m_origin + milliseconds(due);
}
