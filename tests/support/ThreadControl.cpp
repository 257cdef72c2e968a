// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ThreadControl.h"

#include <cstring>
#include <ctime>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace ThreadControl {

#ifdef _WIN32

// Asks the system about the calling thread, with the same functions written once over the Windows
// API and once over Linux's. PinnedHere takes the current processor, narrows the thread's affinity
// to it and puts the earlier mask back when destroyed. CpuTime holds a handle made on the thread
// to be measured, which ms() reads later; without one it answers 0.
int currentProcessor()
{
    return int(GetCurrentProcessorNumber());
}

bool pinToProcessor(int processor)
{
    return SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR(1) << processor) != 0;
}

void runWhenIdle()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
}

CpuTime::~CpuTime()
{
    if (m_thread)
        CloseHandle(m_thread);
}

void CpuTime::noteCallingThread()
{
    // GetCurrentThread() would mean whichever thread uses it; a handle opened by id still names
    // this one when another thread calls ms().
    m_thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentThreadId());
}

double CpuTime::ms() const
{
    FILETIME created, exited, kernel, user;
    if (!m_thread || !GetThreadTimes(m_thread, &created, &exited, &kernel, &user))
        return 0;
    const auto ticks = [](const FILETIME &time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime);
    };
    return double(ticks(kernel) + ticks(user)) / 1e4; // 100 ns ticks
}

PinnedHere::PinnedHere()
    : m_processor(currentProcessor())
{
    // One call both pins and saves: it returns the earlier mask, or 0 on failure, and then nothing
    // is restored.
    const DWORD_PTR saved = SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR(1) << m_processor);
    m_pinned = saved != 0;
    m_saved[0] = saved;
}

PinnedHere::~PinnedHere()
{
    if (m_pinned)
        SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR(m_saved[0]));
}

#else

int currentProcessor()
{
    return sched_getcpu();
}

bool pinToProcessor(int processor)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

void runWhenIdle()
{
    sched_param idle{};
    sched_setscheduler(0, SCHED_IDLE, &idle);
}

CpuTime::~CpuTime()
{
    delete static_cast<clockid_t *>(m_thread);
}

void CpuTime::noteCallingThread()
{
    auto *clock = new clockid_t{};
    pthread_getcpuclockid(pthread_self(), clock);
    m_thread = clock;
}

double CpuTime::ms() const
{
    timespec ts{};
    if (m_thread)
        clock_gettime(*static_cast<clockid_t *>(m_thread), &ts);
    // 1 s and 500000000 ns give 1500 ms.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static_assert(sizeof(cpu_set_t) <= sizeof(unsigned long long[16]));

PinnedHere::PinnedHere()
    : m_processor(currentProcessor())
{
    cpu_set_t saved;
    // The mask is read before pinning; afterwards it would hold the one processor only.
    m_pinned = sched_getaffinity(0, sizeof saved, &saved) == 0 && pinToProcessor(m_processor);
    std::memcpy(m_saved, &saved, sizeof saved);
}

PinnedHere::~PinnedHere()
{
    cpu_set_t saved;
    std::memcpy(&saved, m_saved, sizeof saved);
    if (m_pinned)
        sched_setaffinity(0, sizeof saved, &saved);
}

#endif

} // namespace ThreadControl
