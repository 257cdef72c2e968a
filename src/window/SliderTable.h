// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "MoveView.h"

#include <QString>

#include <atomic>
#include <span>

// One slider of the options, as the window's shared handlers, the start-up
// tooltips, the status feedback, the "r" key, a screen reader and the worker
// know it. A new slider is its controls in the form and one row in
// SliderTable.cpp.
struct SliderRow
{
    // How a position reads.
    enum class Reading {
        Whole,     // the position
        Degrees,   // the position, then "°"
        PerSecond, // 1000 / the position, frames per second of the interval
    };

    const char *control;   // the slider's name in the form
    Reading reading;
    int recommended;       // where "r" puts it back
    bool hintsRecommended; // its tooltip, once changed, adds " (rec. N)"
    const char *caption;   // the status text: the caption, then the tooltip
    const char *meaning;   // what a screen reader hears before the tooltip; null: its name says it
    std::atomic<int> MoveView::Controls::*mirror; // where the worker reads the position
    // The least position the worker reads, whatever the form allows: it
    // divides by the frame interval.
    int least = 0;

    // The position as a number text; exact, a quotient keeps its fraction.
    QString value(int position, bool exact = false) const;
    // The tooltip at start-up.
    QString startHint(int position) const;
    // The tooltip once the position has changed.
    QString hint(int position) const;
};

namespace SliderTable {

// In the order the change handler looks at them.
std::span<const SliderRow> rows();

// The row of the slider of that name in the form.
const SliderRow &row(const char *control);

} // namespace SliderTable
