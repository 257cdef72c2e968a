// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class UiWakeUp;

// A thread that is created paused and can be paused and continued, and that
// hands work to the UI thread and waits for it to be done.
//
// Pausing is cooperative. The thread is held, touching nothing, at two points:
// in waitWhilePaused() while paused, and in callOnUiThread() from the moment it
// hands its step over until the UI thread has run it. pause() ends a
// sleepUntil() at once and returns once the thread is held at either (at once
// when called by the thread itself, or by the step it handed over), so the UI
// thread may then touch what the thread works on. Held in a call, the thread is
// not stopped for good: a paused thread's step still runs when the UI thread's
// event loop next gets to it, and the thread then goes on to its next
// waitWhilePaused(); a step must check whether it is still wanted.
class PausableThread : public QThread
{
public:
    // To be created on the UI thread.
    PausableThread();
    // Ends the loop and joins; a running program never gets here, it simply exits.
    ~PausableThread() override;

    void pause();
    // The first call starts the thread.
    void resume();
    bool isPaused() const;

    // Asks the thread to leave its loop and waits until it has.
    void finish();

    // Ends the thread's sleepUntil() at once, or its next one if it is not
    // asleep yet: something has changed that its next pass must see. One wake
    // ends one sleep; the sleep after it is whole again.
    void wake();

protected:
    // The thread's body. It loops on waitWhilePaused() and returns when that
    // (or callOnUiThread()) reports false.
    virtual void Execute() = 0;

    // Blocks without using the processor while paused; false once finishing.
    // A thread that blocks here calls pausing() first and going() after.
    bool waitWhilePaused();
    // The thread itself, on its way into a pause and out of it.
    virtual void pausing() {}
    virtual void going() {}

    // Sleeps until `deadline`, or until it is paused, finishing or woken.
    void sleepUntil(std::chrono::steady_clock::time_point deadline);

    // Runs `step` on the UI thread and returns when it has run; from the UI
    // thread itself it runs at once. False, with `step` not run, once finishing.
    template<typename Step>
    bool callOnUiThread(Step &&step)
    {
        using S = std::remove_reference_t<Step>;
        return callRaw([](void *s) { (*static_cast<S *>(s))(); }, &step);
    }

private:
    void run() final;
    bool callRaw(void (*fn)(void *), void *context);
    void runPendingCall();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_paused = true;
    bool m_finishing = false;
    bool m_held = true; // waiting in waitWhilePaused() or in a call, or not yet started
    bool m_woken = false;

    void (*m_callFn)(void *) = nullptr;
    void *m_callContext = nullptr;
    bool m_callDone = false;

    std::unique_ptr<UiWakeUp> m_wakeUp;
};
