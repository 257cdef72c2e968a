// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Why something failed, told where it is found out: the reason goes to
// standard error at once, and is kept for the report that follows, which
// shows it to the user as the box's details. Any room may tell one.
namespace FailureReason {

// Writes "zavirel: " and the reason, printf-style, as a line of standard
// error, and keeps the reason.
void tell(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The same for a reason already in words, in the user's language: standard
// error gets the very line the box shows.
void tell(const QString &reason);

// The system's words for an errno value, for a reason to quote.
QString errorText(int error);

// Keeps a reason that has reached standard error already (another
// program's own line, copied there as it came).
void keep(const QString &reason);

// The reasons told since the last take, one a line, in the order told; they
// are forgotten.
QString take();

} // namespace FailureReason
