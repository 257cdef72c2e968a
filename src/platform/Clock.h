#pragma once

#include <memory>

// The time of day that paces the pendulum: local wall-clock time as a fraction
// of a day, to the millisecond. It carries no date and restarts at 0 at local
// midnight. An interface so that tests can drive time by hand.
class Clock
{
public:
    virtual ~Clock() = default;

    // The local wall clock of the system the program runs on.
    static std::unique_ptr<Clock> system();

    virtual double now() const = 0;
};
