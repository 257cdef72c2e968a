// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PendulumPainter.h"

#include <QImage>

// The 500 x 375 scene of the animation frames and the help picture, painted
// `scale` device pixels to each of its own. Wall, mount and scale are painted
// once and shared, so nothing but the pendulum changes between frames.
class PendulumScene
{
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 375;
    static constexpr int kMaxDegrees = 20;

    explicit PendulumScene(int scale = 1);

    QImage frame(double degrees) const;

    // Shown while the pendulum stands still, whatever deviation the window
    // last read out: the 0 degree frame with the whole swing drawn faintly,
    // and over its top a light card for the help text, which hides the mount.
    QImage helpPicture() const;

private:
    QImage canvas() const;
    void begin(QPainter &painter) const;
    QImage paintWallOnly() const;
    QImage paintBackdrop() const;
    void paintWall(QPainter &painter) const;
    void paintScale(QPainter &painter) const;
    void paintMount(QPainter &painter) const;
    void paintPendulum(QPainter &painter, double degrees) const;
    void paintHelpCard(QPainter &painter) const;
    void paintSwingToCome(QPainter &painter) const;

    int m_scale;
    PendulumPainter m_pendulum;
    QImage m_wall;
    QImage m_backdrop;
};
