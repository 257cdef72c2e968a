// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QSizeF>

// The scale the program draws itself at: the desktop's own scale, or for a
// projector twice that, unless the window with its frame would not fit the
// screen's work area at it; then the largest half step down (1.5, 1) that
// does. At 1.5 and above the pictures come from their copies at twice the
// resolution, so every step is drawn crisp. Qt takes its scale as the
// application object is made: where another is due, that object is made
// again.
class ScreenFit
{
public:
    // The window as the layout makes it, menu bar included, in its own pixels.
    static constexpr QSize kWindow{643, 404 + 24};
    // Room left for the window manager's frame, in device pixels at scale 1:
    // frames grow with the desktop's scale, not with the program's.
    static constexpr QSize kFrame{16, 48};

    // The scale to draw at, for a screen at `desktopScale` whose work area
    // is `area` device pixels, when `enlarge` times the desktop's scale is
    // wanted (1, or 2 for a projector).
    static double scale(double desktopScale, const QSize &area, double enlarge);

    // Asks the application object's screen (the one the window opens on)
    // whether the scale Qt draws at is the one due; where it is not, sets
    // QT_SCALE_FACTOR for the application object made next and returns true.
    static bool rescaled(bool projector);

private:
    static bool fits(double scale, double desktopScale, const QSize &area);
};
