#include "PausableThread.h"

#include "platform/UiWakeUp.h"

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
}

void PausableThread::run()
{
    Execute();
}

bool PausableThread::waitWhilePaused()
{
    std::unique_lock lock(m_mutex);
    if (m_paused && !m_finishing) {
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_paused || m_finishing; });
    }
    // Running from here on, also on the first pass after start(), which
    // begins with the flag still set.
    m_held = false;
    return !m_finishing;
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
    m_changed.notify_all();
    m_wakeUp->wake();
    m_changed.wait(lock, [this] { return m_callDone || m_finishing; });
    m_held = false;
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
    std::lock_guard lock(m_mutex);
    m_callDone = true;
    // Let go: until it is held again, the thread counts as running, even
    // before it has woken.
    m_held = false;
    m_changed.notify_all();
}
