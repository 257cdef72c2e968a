#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/prctl.h>

namespace {

using namespace std::chrono_literals;

constexpr long long kMillisecondsPerDay = 86400000;

// A sleep toward a time further off is cut short and the clock read again:
// the wall clock may be set forward meanwhile, and the swing must not stand
// still for longer than this when it is.
constexpr std::chrono::nanoseconds kLongestSleep = 100ms;

// How late the kernel may wake a sleeper of ours to save itself a wake-up
// (50 µs unless a thread asks otherwise).
constexpr unsigned long kTimerSlackNs = 1000;

class LinuxClock final : public Clock
{
public:
    double now() const override;
    WakeTime wakeTimeFor(double value) const override;
    void sharpenWakeUps() const override;
};

// The worker asks on every pass; the local offset can only change on a whole
// second, so one conversion per second is enough.
long long secondOfDay(time_t second)
{
    thread_local time_t cachedSecond = -1;
    thread_local long long cachedSecondOfDay = 0;
    if (second != cachedSecond) {
        tm local{};
        localtime_r(&second, &local);
        cachedSecondOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
        cachedSecond = second;
    }
    return cachedSecondOfDay;
}

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<LinuxClock>();
}

double LinuxClock::now() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const long long milliseconds = secondOfDay(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    return double(milliseconds) / double(kMillisecondsPerDay);
}

// now() reads `value` or more from the start of a whole millisecond on; that
// moment, measured on the steady clock from the wall clock's present reading.
// Past midnight the reading is never that high; the moment is then midnight,
// when the worker carries its schedule into the new day.
Clock::WakeTime LinuxClock::wakeTimeFor(double value) const
{
    auto due = static_cast<long long>(std::ceil(value * double(kMillisecondsPerDay)));
    while (double(due - 1) / double(kMillisecondsPerDay) >= value)
        --due;
    while (double(due) / double(kMillisecondsPerDay) < value)
        ++due;

    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // Read second: rather a hair late than a pass too early.
    const auto steadyNow = std::chrono::steady_clock::now();
    const long long nowNs = secondOfDay(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    const std::chrono::nanoseconds toGo(due * 1000000 - nowNs);
    return steadyNow + std::clamp(toGo, std::chrono::nanoseconds::zero(), kLongestSleep);
}

void LinuxClock::sharpenWakeUps() const
{
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
}
