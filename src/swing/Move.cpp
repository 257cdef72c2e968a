// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Move.h"

#include "AnimationState.h"
#include "MoveView.h"
#include "Clock.h"

#include <cmath>
#include <numbers>

namespace {

std::int32_t roundHalfEven(double value)
{
    return std::int32_t(std::nearbyint(value)); // the default rounding mode rounds ties to even
}

} // namespace

double TMove::ownPeriod(int speed)
{
    if (speed <= 0)
        return 0;
    return 2 * std::numbers::pi * kPhaseScale / speed / 1000.0;
}

TMove::TMove(MoveView &view, AnimationState &state)
    : m_view(view)
    , m_state(state)
{
}

// Runs a step that touches the window on the UI thread, and only while the
// pendulum swings: when Stop (or Exit) got there first the step is held,
// and the worker with it, until the next Start. False once the thread ends.
template<typename Step>
bool TMove::onUiThread(Step &&step)
{
    for (;;) {
        if (!waitWhilePaused())
            return false;
        bool done = false;
        const bool called = callOnUiThread([&] {
            if (m_state.Playing == 1) {
                step();
                done = true;
            } else {
                pause();
            }
        });
        if (!called)
            return false;
        if (done)
            return true;
    }
}

void TMove::Execute()
{
    m_view.clock().sharpenWakeUps();
    loop();
    m_view.clock().relaxWakeUps();
}

void TMove::loop()
{
    while (waitWhilePaused()) {
        if (m_state.Playing != 1) {
            // Stop or Exit cleared the flag a moment ago; wait for the UI thread's word.
            if (!onUiThread([] {}))
                return;
            continue;
        }
        if (!pass())
            return;
    }
}

void TMove::pausing()
{
    m_view.clock().relaxWakeUps();
}

void TMove::going()
{
    m_view.clock().sharpenWakeUps();
}

// One pass of the loop. Between due frames it only reads the clock (no
// allocation, no text, no file access) and, with the search off, sleeps until
// the next frame is due; whatever else would change the next pass (Stop,
// Exit, the search checked, the end) wakes it.
bool TMove::pass()
{
    AnimationState &st = m_state;
    const MoveView::Controls &c = m_view.controls();
    const Clock &clock = m_view.clock();

    if (c.autoFps && !onUiThread([this] { searchStep(m_view, m_state); }))
        return false;
    // Once a pass, after the search's step: a slider moved meanwhile moves
    // the next pass, not half of this one.
    const int position = c.fps;

    if (clock.now() < st.NextFrameTime) {
        if (!c.autoFps)
            sleepUntil(clock.wakeTimeFor(st.NextFrameTime));
        return true;
    }

    const double now = clock.now();
    if (now <= st.NextFrameTime + interval(position)) {
        if (st.Lagging == 1 && !onUiThread([this] { m_view.framesOnTime(); }))
            return false;
        st.Lagging = 0;
    } else {
        const auto steps = std::int64_t(std::nearbyint((now - st.NextFrameTime) / interval(position)));
        if (!onUiThread([this, steps] { m_view.reportDelay(steps); }))
            return false;
        st.Lagging = 1;
    }

    if (position != 0)
        st.Phase += c.speed / (kPhaseScale / position);

    st.FrameNo = roundHalfEven(20.0 - std::cos(st.Phase) * c.ugol * st.Amplitude);

    if (c.tormoza) {
        st.Amplitude -= (c.tormKoeff / 100000.0) / (200.0 / position);
        if (!(st.Amplitude > 0)) {
            if (!onUiThread([this] { m_view.btnPlayStopClick(); }))
                return false;
            // Paused by that Stop: the rest of the pass follows the next Start.
        }
    } else {
        st.Amplitude = 1.0;
    }

    const std::int32_t frameNo = st.FrameNo;
    if (!onUiThread([this, frameNo] { m_view.showFrame(frameNo); }))
        return false;

    st.NextFrameTime += interval(position);
    return true;
}

// Shortens the interval by one position while frames come on time and
// lengthens it while they are late; once the last lengthening and the last
// shortening are close, settles with a margin and reports the result.
void TMove::searchStep(MoveView &view, AnimationState &st)
{
    if (!view.autoFpsChecked())
        return; // unchecked by hand: the search is over, silently

    if (st.Lagging == 1) {
        view.moveFpsPosition(view.fpsPosition() + 1);
        st.RaisedInterval = view.fpsPosition();
    }
    if (st.Lagging == 0) {
        view.moveFpsPosition(view.fpsPosition() - 1);
        st.LoweredInterval = view.fpsPosition();
    }
    const std::int32_t gap = st.RaisedInterval - st.LoweredInterval;
    if (gap >= -4 && gap <= 4 && view.autoFpsChecked()) {
        view.moveFpsPosition(view.fpsPosition() + 10);
        view.uncheckAutoFps();
        view.reportSearchResult();
    }
}
