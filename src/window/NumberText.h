// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Numbers as the program shows them.
namespace NumberText {

// Plain decimal, leading minus when negative.
QString whole(qint64 value);

// General format, up to 15 significant digits, no trailing zeros, the
// locale's decimal separator and no grouping: 1000/30 -> "33.3333333333333", 25.0 -> "25".
QString real(double value);

// For the ear: to the thousandth (about the clock's millisecond), no trailing
// zeros: 1.79512345 -> "1.795".
QString spoken(double value);

} // namespace NumberText
