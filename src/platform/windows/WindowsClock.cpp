#include "SteadyClock.h"

#include <mutex>

#include <windows.h>
#include <timeapi.h>

namespace {

// The steady clock is QueryPerformanceCounter here; a sleep, though, ends
// on the system's timer tick, 15.6 ms unless a process asks for finer.
class WindowsClock final : public SteadyClock
{
public:
    void sharpenWakeUps() const override;
};

} // namespace

std::unique_ptr<Clock> Clock::system()
{
    return std::make_unique<WindowsClock>();
}

// A 1 ms tick for the rest of the process's life; the system drops it when
// the process ends.
void WindowsClock::sharpenWakeUps() const
{
    static std::once_flag once;
    std::call_once(once, [] { timeBeginPeriod(1); });
}
