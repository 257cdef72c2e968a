// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <atomic>
#include <cstdint>

class TMove;

// The state the window and the worker share. Only the UI thread writes
// Playing; it writes Amplitude and NextFrameTime only while the worker is
// paused; the rest belongs to the worker.
struct AnimationState
{
    std::atomic<std::uint8_t> Playing{0}; // 1 while the pendulum swings
    double NextFrameTime = 0;             // clock time the next frame is due
    double Phase = 0;                     // radians; never reset while the program runs
    double Amplitude = 0;                 // relative; 1.0 at Start
    std::int32_t FrameNo = 0;             // 0..40 in use
    std::uint8_t Lagging = 0;             // 1 when the last due frame was late by more than an interval
    std::int32_t RaisedInterval = 0;      // frame-interval search: position after the last lengthening
    std::int32_t LoweredInterval = 0;     // ... and after the last shortening
    TMove *MoveThread = nullptr;
};
