// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <atomic>
#include <cstdint>

class Clock;

// What the animation worker sees of the window: the controls it reads at
// every use, the clock, and what it asks the UI thread to do. Apart from
// controls() and clock(), every operation runs on the UI thread.
class MoveView
{
public:
    // The controls the worker reads, mirrored by the UI thread whenever they
    // change so the worker never touches a widget.
    struct Controls
    {
        std::atomic<int> ugol{0};
        std::atomic<int> speed{0};
        std::atomic<int> fps{1};
        std::atomic<int> tormKoeff{0};
        std::atomic<bool> autoFps{false};
        std::atomic<bool> tormoza{false};
    };

    virtual const Controls &controls() const = 0;
    virtual const Clock &clock() const = 0;

    // Shows the frame and its deviation; false, after the report, when the
    // frame cannot be shown.
    virtual bool showFrame(std::int32_t frameNo) = 0;
    // A due frame is late by that many frame intervals.
    virtual void reportDelay(std::int64_t steps) = 0;
    // The frames come on time again after a late one.
    virtual void framesOnTime() = 0;

    // The frame-interval slider and the "Set FPS" box, for the search.
    virtual int fpsPosition() const = 0;
    // Clamped to the slider's range, and without the feedback a user's change gets.
    virtual void moveFpsPosition(int position) = 0;
    virtual bool autoFpsChecked() const = 0;
    virtual void uncheckAutoFps() = 0;
    // The search has settled where the slider now stands: its tooltip and
    // the status bar tell the result.
    virtual void reportSearchResult() = 0;

    // Stop, as the worker issues it when damping has used up the amplitude.
    virtual void btnPlayStopClick() = 0;

protected:
    ~MoveView() = default;
};
