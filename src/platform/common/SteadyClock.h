// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Clock.h"

// The system's steady clock in whole milliseconds from an origin a
// millisecond before the clock was made: the period counter takes a reading
// of 0 for "idle", and small readings keep the arithmetic's residues small.
// Each system's clock is this one, with its own way of sharpening wake-ups.
class SteadyClock : public Clock
{
public:
    double now() const override;
    WakeTime wakeTimeFor(double value) const override;

private:
    const std::chrono::steady_clock::time_point m_origin =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now()) - std::chrono::milliseconds(1);
};
