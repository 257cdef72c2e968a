// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window opens: its frame centred in the screen's available area;
// where the frame is larger than the area, its top or left edge on the
// area's, so that the title bar and the menu stay within reach.
namespace WindowPlacement {

// The top-left of the window's client area, for a client of that size in a
// frame of those widths.
QPoint centred(const QSize &client, const QMargins &frame, const QRect &area);

} // namespace WindowPlacement
