// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Descriptors.h"

namespace Descriptors {

// Windows sets no small limit on a process's handles.
bool ensureEnough()
{
    return true;
}

} // namespace Descriptors
