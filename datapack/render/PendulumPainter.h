// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>

class QPainter;

// The point `radius` away from `pivot`, `degrees` from straight down
// (positive to the right): where the pendulum and its scales hang.
QPointF hanging(QPointF pivot, double radius, double degrees);

// Paints the brass-and-steel pendulum at any scale; the scene, the splash and
// the main icon all use it so the pendulum looks the same everywhere.
class PendulumPainter
{
public:
    PendulumPainter(QPointF pivot, double length, double bobRadius, double rodWidth);

    // Positive degrees swing the bob to the right.
    QPointF bobCentre(double degrees) const;

    // Rod, its eye at the pivot, the collar and the bob.
    void paint(QPainter &painter, double degrees) const;

    // The same outline in a single colour, to blur into a shadow.
    void paintSilhouette(QPainter &painter, double degrees) const;

    // The axle the pendulum hangs on; it does not move.
    static void paintAxle(QPainter &painter, QPointF centre, double radius);

    // Light comes from the upper left.
    static void paintBob(QPainter &painter, QPointF centre, double radius);

private:
    void paintRod(QPainter &painter, double degrees, bool silhouette) const;

    QPointF m_pivot;
    double m_length;
    double m_bobRadius;
    double m_rodWidth;
};
