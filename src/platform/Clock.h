#pragma once

#include <chrono>
#include <memory>

// The time of day that paces the pendulum: local wall-clock time as a fraction
// of a day, to the millisecond. It carries no date and restarts at 0 at local
// midnight. An interface so that tests can drive time by hand.
class Clock
{
public:
    using WakeTime = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    // The local wall clock of the system the program runs on.
    static std::unique_ptr<Clock> system();

    virtual double now() const = 0;

    // When a thread waiting for now() to reach `value` should look again: the
    // moment it first reads at least `value`, or sooner, for the wall clock may
    // be set or the time zone change meanwhile. Never much later.
    virtual WakeTime wakeTimeFor(double value) const = 0;

    // Asks the system to wake the calling thread as close to the times
    // wakeTimeFor() gives as it can.
    virtual void sharpenWakeUps() const {}
};
