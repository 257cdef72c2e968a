// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ScreenFit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

bool ScreenFit::fits(double scale, double desktopScale, const QSize &area)
{
    const double width = kWindow.width() * scale + kFrame.width() * desktopScale;
    const double height = kWindow.height() * scale + kFrame.height() * desktopScale;
    return width <= area.width() && height <= area.height();
}

double ScreenFit::scale(double desktopScale, const QSize &area, double enlarge)
{
    const double wanted = desktopScale * enlarge;
    if (fits(wanted, desktopScale, area))
        return wanted;
    // Half steps below what is wanted, down to 1: never smaller than the
    // layout's own pixels, which a screen too small for even those keeps.
    for (double step = std::ceil(wanted * 2 - 1) / 2; step > 1; step -= 0.5) {
        if (fits(step, desktopScale, area))
            return step;
    }
    return std::min(wanted, 1.0);
}

bool ScreenFit::rescaled(bool projector)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const double desktopScale = screen->devicePixelRatio();
    const QSize area = (QSizeF(screen->availableGeometry().size()) * desktopScale).toSize();
    const double chosen = scale(desktopScale, area, projector ? 2 : 1);
    if (std::abs(chosen - desktopScale) < 1e-9)
        return false;
    // Qt multiplies the screen's own factor by this one.
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    const double factor = (asked > 0 ? asked : 1.0) * chosen / desktopScale;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    return true;
}
