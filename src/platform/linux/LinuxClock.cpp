#include "platform/Clock.h"

#include <ctime>

namespace {

class LinuxClock final : public Clock
{
public:
    double now() const override;
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<LinuxClock>();
}

double LinuxClock::now() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);

    // The worker asks thousands of times a second; the local offset can only
    // change on a whole second, so one conversion per second is enough.
    thread_local time_t cachedSecond = -1;
    thread_local long cachedSecondOfDay = 0;
    if (ts.tv_sec != cachedSecond) {
        tm local{};
        localtime_r(&ts.tv_sec, &local);
        cachedSecondOfDay = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
        cachedSecond = ts.tv_sec;
    }
    const long milliseconds = cachedSecondOfDay * 1000L + ts.tv_nsec / 1000000L;
    return double(milliseconds) / 86400000.0;
}
