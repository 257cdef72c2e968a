// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "VisibleFrame.h"

namespace VisibleFrame {

QMargins of(const QMargins &styleFrame, const QRect &window, const std::optional<QRect> &drawn)
{
    if (!drawn || drawn->isEmpty() || !window.contains(*drawn))
        return styleFrame;
    const QMargins invisible(drawn->left() - window.left(), drawn->top() - window.top(),
                             window.right() - drawn->right(), window.bottom() - drawn->bottom());
    // Bounds taken before the window had its frame (a window never shown may
    // have none yet) say nothing of it.
    if (invisible.left() > styleFrame.left() || invisible.top() > styleFrame.top()
        || invisible.right() > styleFrame.right() || invisible.bottom() > styleFrame.bottom())
        return styleFrame;
    return styleFrame - invisible;
}

} // namespace VisibleFrame
