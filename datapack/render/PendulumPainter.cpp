// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PendulumPainter.h"

#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// Draws the brass and steel pendulum with gradient fills, in whatever units the painter's
// coordinate system has. Angles count from straight down throughout: the rod is drawn by turning
// the painter, while the bob is placed by sine and cosine, and the two must agree for the bob to
// sit on the rod's end. The bob is drawn unturned, so its highlight stays at the upper left while
// it swings. The stored geometry never changes after construction, so one object can draw many
// angles.
QPointF hanging(QPointF pivot, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    // Sine goes to x and cosine to y because y grows downwards: radius 100 at 30 degrees lands 50
    // to the right and about 86.6 below the pivot.
    return pivot + QPointF(std::sin(a), std::cos(a)) * radius;
}

PendulumPainter::PendulumPainter(QPointF pivot, double length, double bobRadius, double rodWidth)
    : m_pivot(pivot), m_length(length), m_bobRadius(bobRadius), m_rodWidth(rodWidth)
{
}

QPointF PendulumPainter::bobCentre(double degrees) const
{
    return hanging(m_pivot, m_length, degrees);
}

void PendulumPainter::paintRod(QPainter &painter, double degrees, bool silhouette) const
{
    painter.save();
    // From here the pivot is the origin and the rod lies along positive y, so the shapes below
    // need no trigonometry.
    painter.translate(m_pivot);
    painter.rotate(-degrees); // Qt turns clockwise; the bob goes right for positive degrees
    const double half = m_rodWidth / 2;
    // The rod ends inside the bob, which covers its end. With length 262 and bob radius 23 it
    // stops at 250.5, while the bob starts at 239.
    const QRectF rod(-half, 0, m_rodWidth, m_length - m_bobRadius * 0.5);
    const double eyeRadius = m_rodWidth * 1.7;
    // Straddles the bob's upper edge: with the same numbers and a rod 4 wide it runs from 233.4 to
    // 240.6.
    const QRectF collar(-m_rodWidth * 0.95, m_length - m_bobRadius - m_rodWidth * 1.4,
                        m_rodWidth * 1.9, m_rodWidth * 1.8);
    // On a tiny pendulum the collar would only blur the rod into the bob.
    const bool withCollar = m_bobRadius >= 6;
    if (silhouette) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(rod);
        painter.drawEllipse(QPointF(0, 0), eyeRadius, eyeRadius);
        if (withCollar)
            painter.drawRect(collar);
        // This early return needs its own restore to balance the save above.
        painter.restore();
        return;
    }

    QLinearGradient steel(-half, 0, half, 0);
    steel.setColorAt(0.0, Look::steelDark);
    steel.setColorAt(0.35, Look::steelLight);
    steel.setColorAt(1.0, Look::steel.darker(125));
    painter.setPen(Qt::NoPen);
    painter.setBrush(steel);
    painter.drawRect(rod);

    // This pen outlines both collar and eye; the floor of 0.6 keeps the line visible on rods
    // thinner than about 3.3.
    painter.setPen(QPen(QColor(Look::brassDeep.red(), Look::brassDeep.green(), Look::brassDeep.blue(), 150),
                        qMax(0.6, m_rodWidth * 0.18)));
    if (withCollar) {
        QLinearGradient collarShade(collar.left(), 0, collar.right(), 0);
        collarShade.setColorAt(0.0, Look::brassDark);
        collarShade.setColorAt(0.35, Look::brassLight);
        collarShade.setColorAt(1.0, Look::brassDark);
        painter.setBrush(collarShade);
        painter.drawRoundedRect(collar, m_rodWidth * 0.3, m_rodWidth * 0.3);
    }

    QRadialGradient eye(QPointF(-eyeRadius * 0.35, -eyeRadius * 0.35), eyeRadius * 1.3);
    eye.setColorAt(0.0, Look::brassHighlight);
    eye.setColorAt(0.5, Look::brass);
    eye.setColorAt(1.0, Look::brassDark);
    painter.setBrush(eye);
    painter.drawEllipse(QPointF(0, 0), eyeRadius, eyeRadius);
    painter.restore();
}

void PendulumPainter::paint(QPainter &painter, double degrees) const
{
    // The rod comes first so that the bob hides its end.
    paintRod(painter, degrees, false);
    paintBob(painter, bobCentre(degrees), m_bobRadius);
}

void PendulumPainter::paintSilhouette(QPainter &painter, double degrees) const
{
    paintRod(painter, degrees, true);
    // Pen and brush stay changed on the caller's painter; only the rod's part restores its state.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(bobCentre(degrees), m_bobRadius, m_bobRadius);
}

void PendulumPainter::paintBob(QPainter &painter, QPointF centre, double radius)
{
    painter.save();
    // The third argument is the focal point, where the brightest colour sits; it must stay inside
    // the gradient's circle.
    QRadialGradient body(centre, radius * 1.08, centre + QPointF(-radius * 0.38, -radius * 0.42));
    body.setColorAt(0.0, Look::brassHighlight);
    body.setColorAt(0.22, Look::brassLight);
    body.setColorAt(0.62, Look::brass);
    body.setColorAt(1.0, Look::brassDark);
    painter.setPen(QPen(QColor(Look::brassDeep.red(), Look::brassDeep.green(), Look::brassDeep.blue(), 170),
                        qMax(0.7, radius / 22.0)));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // Light bounced back from the wall along the lower right edge.
    if (radius >= 8) {
        QPainterPath rim;
        // Qt counts angles counter-clockwise from three o'clock, so -75 to -15 is the lower right.
        // Without the move, arcTo would draw a line from the path's origin to the arc.
        rim.arcMoveTo(QRectF(centre.x() - radius * 0.86, centre.y() - radius * 0.86, radius * 1.72, radius * 1.72), -75);
        rim.arcTo(QRectF(centre.x() - radius * 0.86, centre.y() - radius * 0.86, radius * 1.72, radius * 1.72), -75, 60);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 240, 200, 70), radius * 0.09, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(rim);
    }
    painter.restore();
}

void PendulumPainter::paintAxle(QPainter &painter, QPointF centre, double radius)
{
    painter.save();
    QRadialGradient cap(centre, radius * 1.1, centre + QPointF(-radius * 0.4, -radius * 0.45));
    cap.setColorAt(0.0, Qt::white);
    cap.setColorAt(0.45, Look::steelLight);
    cap.setColorAt(1.0, Look::steelDark);
    painter.setPen(QPen(Look::steelDark.darker(130), qMax(0.6, radius / 7.0)));
    painter.setBrush(cap);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::steelDark.darker(140));
    painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
    painter.restore();
}
