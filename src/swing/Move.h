// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PausableThread.h"
#include "Clock.h"

class MoveView;
struct AnimationState;

// The animation worker: paces the frames by the clock, swings and damps the
// pendulum, and has the view show each due frame.
class TMove : public PausableThread
{
public:
    // Made paused, on the UI thread; works on the state the window owns.
    TMove(MoveView &view, AnimationState &state);

    // A position of the frame-interval slider is a millisecond; the clock
    // counts in days.
    static constexpr double interval(int position) { return position / Clock::kMillisecondsPerDay; }

    // The phase moves on by speed / (kPhaseScale / position) a frame, and a
    // frame lasts position milliseconds: speed / kPhaseScale radians a
    // millisecond, whatever the frame interval and the amplitude.
    static constexpr double kPhaseScale = 8000.0;
    // The swing's own period in seconds at that speed; 0 where it does not swing.
    static double ownPeriod(int speed);

    // One step of the search for the shortest frame interval the machine
    // keeps up with; runs on the UI thread.
    static void searchStep(MoveView &view, AnimationState &state);

protected:
    void Execute() override;
    // The clock's sharp wake-ups are held only while the thread is not paused.
    void pausing() override;
    void going() override;

private:
    void loop();
    bool pass();
    template<typename Step>
    bool onUiThread(Step &&step);

    MoveView &m_view;
    AnimationState &m_state;
};
