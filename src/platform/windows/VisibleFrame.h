// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

namespace VisibleFrame {

// The frame a user sees around a window. styleFrame is the frame the window's
// style gives it (AdjustWindowRectExForDpi); since Windows 10 part of that is
// an invisible border to resize by, which the desktop window manager tells as
// the difference between the window's rectangle and the bounds it draws
// (DWMWA_EXTENDED_FRAME_BOUNDS). Without such bounds, or with bounds that do
// not fit the frame, the whole frame. All in physical pixels.
QMargins of(const QMargins &styleFrame, const QRect &window, const std::optional<QRect> &drawn);

} // namespace VisibleFrame
