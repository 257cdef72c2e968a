// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <memory>

// The clock that paces the pendulum and times the period counter, in days,
// to the millisecond. It runs steadily: setting the wall clock, a change of
// time zone or of daylight-saving time, NTP and midnight move it neither
// back nor forward. An interface so that tests can drive time by hand.
class Clock
{
public:
    using WakeTime = std::chrono::steady_clock::time_point;

    static constexpr double kSecondsPerDay = 86400.0;
    static constexpr double kMillisecondsPerDay = 86400000.0;

    virtual ~Clock() = default;

    // The system's steady clock, counted from about the moment this is made.
    static std::unique_ptr<Clock> system();

    // Never 0, never less than an earlier reading.
    virtual double now() const = 0;

    // When a thread waiting for now() to reach `value` should look again: the
    // moment it first reads at least `value`. Never sooner.
    virtual WakeTime wakeTimeFor(double value) const = 0;

    // Asks the system to wake the calling thread as close to the times
    // wakeTimeFor() gives as it can, until relaxWakeUps(). The calls pair up:
    // where the finer timer is the whole system's (Windows), it costs power
    // for as long as it is held, so it is held only while frames are due.
    virtual void sharpenWakeUps() const {}
    virtual void relaxWakeUps() const {}
};
