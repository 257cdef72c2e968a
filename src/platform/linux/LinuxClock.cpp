#include "Clock.h"

#include <cmath>
#include <sys/prctl.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How late the kernel may wake a sleeper of ours to save itself a wake-up
// (50 µs unless a thread asks otherwise).
constexpr unsigned long kTimerSlackNs = 1000;

// The steady clock in whole milliseconds from an origin a millisecond before
// the clock was made: the period counter takes a reading of 0 for "idle",
// and small readings keep the arithmetic's residues small.
class LinuxClock final : public Clock
{
public:
    double now() const override;
    WakeTime wakeTimeFor(double value) const override;
    void sharpenWakeUps() const override;

private:
    const steady_clock::time_point m_origin =
        std::chrono::floor<milliseconds>(steady_clock::now()) - milliseconds(1);
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<LinuxClock>();
}

double LinuxClock::now() const
{
    const auto elapsed = std::chrono::floor<milliseconds>(steady_clock::now() - m_origin);
    return double(elapsed.count()) / kMillisecondsPerDay;
}

// now() reads `value` or more from the start of the first whole millisecond
// whose reading is that high.
Clock::WakeTime LinuxClock::wakeTimeFor(double value) const
{
    auto due = static_cast<long long>(std::ceil(value * kMillisecondsPerDay));
    while (double(due - 1) / kMillisecondsPerDay >= value)
        --due;
    while (double(due) / kMillisecondsPerDay < value)
        ++due;
    return m_origin + milliseconds(due);
}

void LinuxClock::sharpenWakeUps() const
{
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
}
