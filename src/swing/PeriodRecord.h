// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <deque>
#include <optional>

// The periods counted by hand in this run, the latest last, and what a class
// reads from them: their mean, their spread and how far the mean lies from
// the swing's own period. Kept in memory only; the oldest goes once it holds
// kKept.
class PeriodRecord
{
public:
    static constexpr std::size_t kKept = 10;

    void add(double seconds);
    void clear();

    const std::deque<double> &periods() const { return m_periods; }
    std::size_t count() const { return m_periods.size(); }
    bool isEmpty() const { return m_periods.empty(); }

    // The mean of the periods kept; none while the record is empty.
    std::optional<double> mean() const;
    // Their sample standard deviation (divided by n - 1); none below two periods.
    std::optional<double> standardDeviation() const;
    // How far the mean lies above (positive) or below the given period, in
    // percent of it; none while the record is empty or for no period.
    std::optional<double> meanOffsetPercent(double ownPeriod) const;

private:
    std::deque<double> m_periods;
};
