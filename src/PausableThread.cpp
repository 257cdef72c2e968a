#include "PausableThread.h"

#include "platform/UiWakeUp.h"

#include <chrono>

// The hand-over to the UI thread is a single slot and a wake-up of the UI
// thread's event loop: nothing is allocated per call, which matters because
// the worker may hand over a step on every pass.
//
// A thread that runs passes without taking the mutex (it only reads the
// flags), and waits for a step it handed over by watching for it to be done
// for a moment before it sleeps: a step mostly takes less than that, and the
// UI thread then has no sleeper to wake.

namespace {

// How long a thread watches for its step to be done before it sleeps.
constexpr std::chrono::microseconds kWatchForStep{1000};

} // namespace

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
    m_paused.store(true);
    if (QThread::currentThread() == this)
        return;
    // Between two hold points the thread only computes for a moment.
    m_changed.wait(lock, [this] { return m_held || m_finishing; });
}

void PausableThread::resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_paused.store(false);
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
    return m_paused.load();
}

void PausableThread::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finishing.store(true);
        m_callFn = nullptr;
        m_changed.notify_all();
    }
    wait();
}

void PausableThread::run()
{
    {
        // Running from here on: the held flag is still set from creation.
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    Execute();
}

bool PausableThread::waitWhilePaused()
{
    // Seeing the flags clear, the thread goes on without the lock; one that
    // sees a pause late is held at its next hold point, which pause() waits
    // for.
    if (!m_paused.load(std::memory_order_acquire) && !m_finishing.load(std::memory_order_acquire))
        return true;
    std::unique_lock lock(m_mutex);
    if (m_paused && !m_finishing) {
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_paused || m_finishing; });
    }
    m_held = false;
    return !m_finishing;
}

bool PausableThread::callRaw(void (*fn)(void *), void *context)
{
    if (QThread::currentThread() != this) {
        fn(context);
        return true;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_finishing)
            return false;
        m_callFn = fn;
        m_callContext = context;
        m_callDone.store(false);
        m_held = true;
    }
    m_changed.notify_all(); // a pause() waiting for the hold
    m_wakeUp->wake();

    const auto done = [this] {
        return m_callDone.load(std::memory_order_acquire) || m_finishing.load(std::memory_order_acquire);
    };
    const auto until = std::chrono::steady_clock::now() + kWatchForStep;
    for (int turn = 1; !done(); ++turn) {
        if (turn % 256 == 0 && std::chrono::steady_clock::now() >= until) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, done);
            break;
        }
    }
    return m_callDone.load(std::memory_order_acquire);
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
        // Let go: until it is held again, the thread counts as running, even
        // before it has seen that its step is done.
        m_held = false;
        m_callDone.store(true, std::memory_order_release);
    }
    // Outside the lock: a thread woken by it does not wait for the mutex.
    m_changed.notify_all();
}
