// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DesktopWindows.h"

#include <memory>

// The desktop's windows on an X11 display.
std::unique_ptr<DesktopWindows> makeX11DesktopWindows();
