// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PeriodRecord.h"

#include <cmath>
#include <numeric>

// Keeps a sliding window of measured periods and works out its statistics afresh at each call, so
// no cached sum can go stale.
void PeriodRecord::add(double seconds)
{
    m_periods.push_back(seconds);
    if (m_periods.size() > kKept)
        m_periods.pop_front();
}

void PeriodRecord::clear()
{
    m_periods.clear();
}

std::optional<double> PeriodRecord::mean() const
{
    if (m_periods.empty())
        return std::nullopt;
    return std::accumulate(m_periods.begin(), m_periods.end(), 0.0) / double(m_periods.size());
}

std::optional<double> PeriodRecord::standardDeviation() const
{
    if (m_periods.size() < 2)
        return std::nullopt;
    const double average = *mean();
    double squares = 0;
    for (double period : m_periods)
        squares += (period - average) * (period - average);
    // For 1.9, 2.0 and 2.1 the squares sum to 0.02, and the result is 0.1.
    return std::sqrt(squares / double(m_periods.size() - 1));
}

std::optional<double> PeriodRecord::meanOffsetPercent(double ownPeriod) const
{
    const std::optional<double> average = mean();
    // Negated so that a NaN period is refused too, along with zero and negative ones.
    if (!average || !(ownPeriod > 0))
        return std::nullopt;
    return (*average - ownPeriod) / ownPeriod * 100.0;
}
