// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PausableThread.h"

#include "UiWakeUp.h"

// One mutex guards every flag, and one condition variable tells of every
// change: the thread waits on it to be let go, for its step to be done and
// while it sleeps; pause() waits on it for the thread to be held.
//
// The hand-over to the UI thread is a single slot and a wake-up of the UI
// thread's event loop: nothing is allocated per call, which matters because
// the worker may hand over a step on every pass.

PausableThread::PausableThread()
    : m_wakeUp(UiWakeUp::create())
{
    QObject::connect(m_wakeUp.get(), &UiWakeUp::woken, m_wakeUp.get(), [this] { runPendingCall(); });
}

PausableThread::~PausableThread()
{
    finish();
    m_wakeUp.reset();
}

void PausableThread::pause()
{
    std::unique_lock lock(m_mutex);
    m_paused = true;
    if (QThread::currentThread() == this)
        return;
    m_changed.notify_all(); // a sleeping thread
    // Between two hold points the thread only computes for a moment.
    m_changed.wait(lock, [this] { return m_held || m_finishing; });
}

void PausableThread::resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_paused = false;
        if (m_started) {
            m_changed.notify_all();
            return;
        }
        m_started = true;
    }
    start();
}

bool PausableThread::isPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_paused;
}

void PausableThread::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finishing = true;
        m_callFn = nullptr;
        m_changed.notify_all();
    }
    wait();
    // Joined; taking the mutex the thread released last orders all it did
    // before what follows, also for a race detector that cannot see into the
    // join of an uninstrumented Qt.
    std::lock_guard lock(m_mutex);
}

void PausableThread::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_changed.notify_all();
}

void PausableThread::run()
{
    {
        // Running from here on: the held flag is still set from creation.
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    Execute();
    std::lock_guard lock(m_mutex); // the last this thread does here: see finish()
}

bool PausableThread::waitWhilePaused()
{
    std::unique_lock lock(m_mutex);
    if (m_paused && !m_finishing) {
        m_held = true;
        m_changed.notify_all();
        // Held from here on: the hook runs while the UI thread may go on.
        lock.unlock();
        pausing();
        lock.lock();
        m_changed.wait(lock, [this] { return !m_paused || m_finishing; });
        m_held = false;
        lock.unlock();
        going();
        lock.lock();
    }
    return !m_finishing;
}

void PausableThread::sleepUntil(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, deadline, [this] { return m_paused || m_finishing || m_woken; });
    m_woken = false;
}

bool PausableThread::callRaw(void (*fn)(void *), void *context)
{
    if (QThread::currentThread() != this) {
        fn(context);
        return true;
    }
    std::unique_lock lock(m_mutex);
    if (m_finishing)
        return false;
    m_callFn = fn;
    m_callContext = context;
    m_callDone = false;
    m_held = true;
    m_changed.notify_all(); // a pause() waiting for the hold
    m_wakeUp->wake();
    m_changed.wait(lock, [this] { return m_callDone || m_finishing; });
    return m_callDone;
}

void PausableThread::runPendingCall()
{
    void (*fn)(void *);
    void *context;
    {
        std::lock_guard lock(m_mutex);
        fn = m_callFn;
        context = m_callContext;
        m_callFn = nullptr;
    }
    if (!fn)
        return;
    fn(context); // may run a nested event loop (a message box); nothing else is pending meanwhile
    {
        std::lock_guard lock(m_mutex);
        m_callDone = true;
        // Let go: until it is held again, the thread counts as running, even
        // before it has woken.
        m_held = false;
    }
    m_changed.notify_all();
}
