// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

// Centres the framed window, then steps in by the frame to the client's corner: in 800 pixels from
// 0, a 600-wide client with 4-pixel sides starts at 96 + 4 = 100.
QPoint centred(const QSize &client, const QMargins &frame, const QRect &area)
{
    const QSize outer = client.grownBy(frame);
    const auto start = [](int areaStart, int areaLength, int length) {
        return areaStart + std::max(0, (areaLength - length) / 2);
    };
    return QPoint(start(area.x(), area.width(), outer.width()) + frame.left(),
                  start(area.y(), area.height(), outer.height()) + frame.top());
}

} // namespace WindowPlacement
