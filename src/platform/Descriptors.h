// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The files, pipes and sockets the program may hold open at once.
namespace Descriptors {

// Raises the process's limit as far as the system lets it. When that is
// still fewer than the program needs, says so in one line on standard error
// and returns false; nothing has been touched then.
bool ensureEnough();

} // namespace Descriptors
