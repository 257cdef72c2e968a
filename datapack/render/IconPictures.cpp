// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "IconPictures.h"

#include "Look.h"
#include "PendulumPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Icons are drawn on a 32-unit grid at any size; a stroke is never thinner
// than this many pixels, so that it still reads at 16 px.
constexpr double kThinnestStroke = 1.35;

// Converts limits given in pixels into grid units. It must be built with the size the painter is
// scaled for, or strokes would come out too thin or too thick.
class IconGrid
{
public:
    explicit IconGrid(int size) : m_unit(size / 32.0) {}

    // Fine detail (ticks, ghosts) only where there are pixels enough for it.
    bool detailed() const { return m_unit >= 0.74; }

    // Width is in grid units. At 16 px a unit is half a pixel, so the minimum is 2.7 units and a
    // width of 1.8 is raised to it; at 32 px the minimum is 1.35 and 1.8 stays.
    QPen pen(const QColor &color, double width, Qt::PenCapStyle cap = Qt::RoundCap) const
    {
        return QPen(color, std::max(width, kThinnestStroke / m_unit), Qt::SolidLine, cap, Qt::RoundJoin);
    }

private:
    // Pixels per grid unit: 24 px gives 0.75, just enough for fine detail, while 16 px gives 0.5.
    double m_unit;
};

// Fills with the painter's current pen and brush, so set both before the call. As y grows
// downwards, positive angles turn clockwise on screen and 0 points right. The base is 1.2 times as
// wide as the head is long.
void paintArrowHead(QPainter &painter, QPointF tip, double directionDegrees, double size)
{
    const double a = qDegreesToRadians(directionDegrees);
    const QPointF forward(std::cos(a), std::sin(a));
    const QPointF side(-forward.y(), forward.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - forward * size + side * size * 0.6);
    head.lineTo(tip - forward * size - side * size * 0.6);
    head.closeSubpath();
    painter.drawPath(head);
}

// Leaves the painter without a pen and with this colour as its brush; strokes drawn afterwards
// need a new pen.
void paintDisc(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

void paintMaxAngle(QPainter &painter, const IconGrid &grid)
{
    // The pendulum at one extreme, its ghost at the other, the swing between.
    const QPointF pivot(16, 3.5);
    const double swing = 30;
    const double length = 21.5;
    const double bobRadius = 4.2;

    if (grid.detailed()) {
        painter.setPen(grid.pen(withAlpha(Look::iconInk, 90), 1.5));
        // The rod stops at the bob's edge; both are translucent, and an overlap would show as a
        // darker patch.
        painter.drawLine(pivot, hanging(pivot, length - bobRadius, -swing));
        painter.setPen(grid.pen(withAlpha(Look::iconInk, 100), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(hanging(pivot, length, -swing), bobRadius - 0.6, bobRadius - 0.6);
    }

    const double arcRadius = 14;
    const double arrowLength = 4.2;
    // The angle the arrow head takes up on the arc: 4.2 / 14 = 0.3 radians, about 17 degrees.
    const double arrowDegrees = qRadiansToDegrees(arrowLength / arcRadius);
    // With the ghost drawn, the arc starts 6 degrees inside its rod; without it, the arc starts
    // straight below the pivot.
    const double from = grid.detailed() ? -swing + 6 : 0;
    painter.setPen(grid.pen(Look::iconAccent, 1.8, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so 270 is
    // straight down. The arc ends at 28 - 17.2 = 10.8 degrees from there, where the arrow head's
    // base begins; the flat cap keeps it from running on into the head.
    painter.drawArc(QRectF(pivot.x() - arcRadius, pivot.y() - arcRadius, 2 * arcRadius, 2 * arcRadius),
                    int((270 + from) * 16), int((swing - 2 - arrowDegrees - from) * 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::iconAccent);
    // Tangent at the rod, pointing the way the swing opens (anticlockwise on screen).
    paintArrowHead(painter, hanging(pivot, arcRadius, swing - 2), -(swing - arrowDegrees / 2), arrowLength);

    const QPointF bob = hanging(pivot, length, swing);
    painter.setPen(grid.pen(Look::iconInk, 2.2));
    painter.drawLine(pivot, hanging(pivot, length - bobRadius, swing));
    paintDisc(painter, bob, bobRadius, Look::iconBrass);
    paintDisc(painter, pivot, 2.4, Look::iconInk);
}

void paintAngle(QPainter &painter, const IconGrid &grid)
{
    // A dial read by a needle that hangs like the pendulum.
    const QPointF centre(16, 7.5);
    const double radius = 14;
    QPainterPath dial;
    dial.moveTo(centre + QPointF(-radius, 0));
    // From the left end anticlockwise through the bottom to the right end: the lower half of the
    // circle. Closing the path draws the straight top edge.
    dial.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, 180);
    dial.closeSubpath();
    painter.setPen(grid.pen(Look::iconInk, 2.0));
    painter.setBrush(withAlpha(Look::iconInk, 40));
    painter.drawPath(dial);

    // Either step passes through 0, so the longer middle tick is always drawn: five ticks with
    // detail, three without.
    const int step = grid.detailed() ? 30 : 60;
    for (int degree = -60; degree <= 60; degree += step) {
        const double length = degree == 0 ? 4.5 : 3.2;
        painter.setPen(grid.pen(Look::iconInk, degree == 0 ? 1.8 : 1.4, Qt::FlatCap));
        // Starting one unit inside the radius puts the tick at the inner edge of the outline,
        // which is two units wide.
        painter.drawLine(hanging(centre, radius - 1, degree), hanging(centre, radius - 1 - length, degree));
    }

    painter.setPen(grid.pen(Look::iconAccent, 2.4));
    painter.drawLine(centre, hanging(centre, radius - 3, 26));
    paintDisc(painter, centre + QPointF(0, 0.5), 2.8, Look::iconInk);
}

void paintPeriod(QPainter &painter, const IconGrid &grid)
{
    const QPointF centre(16, 18.5);
    const double radius = 10.5;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::iconInk);
    painter.drawRect(QRectF(14.6, 4.5, 2.8, 4));
    painter.drawRoundedRect(QRectF(11.5, 1.5, 9, 3.6), 1.2, 1.2);
    painter.save();
    // With the origin at the centre, a knob drawn straight above the rim is turned to the upper
    // right. The saved state must come back before the next shapes, which use grid coordinates
    // again.
    painter.translate(centre);
    painter.rotate(45);
    painter.drawRoundedRect(QRectF(-1.7, -radius - 4, 3.4, 4), 0.8, 0.8);
    painter.restore();

    // The time run so far, as a tinted sector up to the hand.
    const double handAngle = 130; // clockwise from twelve
    const double face = radius - 1.5;
    painter.setBrush(withAlpha(Look::iconBrass, 90));
    // Starts at twelve o'clock (90 degrees); the negative span runs clockwise.
    painter.drawPie(QRectF(centre.x() - face, centre.y() - face, 2 * face, 2 * face), 90 * 16, int(-handAngle * 16));

    painter.setPen(grid.pen(Look::iconInk, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);

    if (grid.detailed()) {
        for (int hour = 0; hour < 12; hour += 3) {
            const double a = qDegreesToRadians(hour * 30.0);
            // Clockwise from twelve with y downwards: hour 3 is 90 degrees and gives (1, 0), to
            // the right.
            const QPointF direction(std::sin(a), -std::cos(a));
            painter.setPen(grid.pen(Look::iconInk, 1.5, Qt::FlatCap));
            painter.drawLine(centre + direction * (radius - 2.2), centre + direction * (radius - 4.6));
        }
    }
    // The same angle as the sector's, so the hand lies along its edge; change both through
    // handAngle.
    const double a = qDegreesToRadians(handAngle);
    painter.setPen(grid.pen(Look::iconAccent, 2.2));
    painter.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * (radius - 3));
    paintDisc(painter, centre, 2.0, Look::iconInk);
}

void paintSpeed(QPainter &painter, const IconGrid &grid)
{
    // Motion lines fade out behind the ball.
    struct Streak { double y; double from; };
    // The streaks end at 12.5 and their round caps reach about 1.2 further, just short of the
    // ball's left edge at 14.5.
    const Streak streaks[] = {{10, 5}, {16, 1.5}, {22, 5}};
    for (const Streak &streak : streaks) {
        const double to = 12.5;
        QLinearGradient fade(streak.from, 0, to, 0);
        fade.setColorAt(0.0, withAlpha(Look::iconInk, 30));
        fade.setColorAt(1.0, Look::iconInk);
        QPen pen = grid.pen(Look::iconInk, 2.4);
        // The gradient replaces the pen's plain colour but keeps its width and cap. It is laid out
        // in the same grid coordinates as the line, so it must span the line's own start and end.
        pen.setBrush(fade);
        painter.setPen(pen);
        painter.drawLine(QPointF(streak.from, streak.y), QPointF(to, streak.y));
    }
    paintDisc(painter, QPointF(22, 16), 7.5, Look::iconBrass);
}

void paintFramesPerSecond(QPainter &painter, const IconGrid &grid)
{
    const QRectF strip(6, 1.5, 20, 29);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::iconInk);
    painter.drawRoundedRect(strip, 2, 2);

    // Sprocket holes and the three frames are holes in the strip; the bob
    // moves from one frame to the next.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The colour is irrelevant: in this mode a shape erases what it covers, down to full
    // transparency.
    painter.setBrush(Qt::black);
    if (grid.detailed()) {
        // Six pairs, from 3.5 to 26.5; the last holes end at 28.9, still inside the strip.
        for (double y = 3.5; y < 29; y += 4.6) {
            painter.drawRoundedRect(QRectF(7.4, y, 2.4, 2.4), 0.6, 0.6);
            painter.drawRoundedRect(QRectF(22.2, y, 2.4, 2.4), 0.6, 0.6);
        }
    }
    const double offsets[] = {-2.2, 0, 2.2};
    QList<QRectF> frames;
    for (int i = 0; i < 3; ++i) {
        // Frames are 7.8 high and 9.1 apart, which leaves bars of 1.3 between them.
        frames.append(QRectF(11.2, 3 + i * 9.1, 9.6, 7.8));
        painter.drawRect(frames.last());
    }
    // Needed before the bobs are drawn, or they would be erased as well.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int i = 0; i < 3; ++i)
        paintDisc(painter, QPointF(frames[i].center().x() + offsets[i], frames[i].center().y()), 2.4,
                  Look::iconBrass);
}

void paintDamping(QPainter &painter, const IconGrid &grid)
{
    const double left = 3;
    const double right = 29;
    const double axis = 16;
    const double amplitude = 12;
    const double decay = 0.1;
    // Two and a quarter waves across the width, so the cosine is zero at the right end and the
    // curve finishes on the axis.
    const double wavesPerUnit = 2.25 / (right - left);

    painter.setPen(grid.pen(withAlpha(Look::iconInk, 90), 1.0));
    painter.drawLine(QPointF(left, axis), QPointF(right, axis));

    QPainterPath upper;
    QPainterPath lower;
    QPainterPath wave;
    // Steps of a quarter add up without rounding, so the comparison with left holds for the first
    // point alone and the last one falls on right.
    for (double x = left; x <= right + 0.01; x += 0.25) {
        const double t = x - left;
        // Shrinks from 12 at the left to 12 * exp(-2.6), about 0.9, at the right.
        const double envelope = amplitude * std::exp(-decay * t);
        // Subtracted because y grows downwards: the wave starts at its highest point, y = 4.
        const double y = axis - envelope * std::cos(2 * M_PI * wavesPerUnit * t);
        if (x == left) {
            upper.moveTo(x, axis - envelope);
            lower.moveTo(x, axis + envelope);
            wave.moveTo(x, y);
        } else {
            upper.lineTo(x, axis - envelope);
            lower.lineTo(x, axis + envelope);
            wave.lineTo(x, y);
        }
    }
    painter.setBrush(Qt::NoBrush);
    // The envelope comes before the wave so that the wave lies on top where they touch.
    if (grid.detailed()) {
        painter.setPen(grid.pen(Look::iconBrass, 1.3));
        painter.drawPath(upper);
        painter.drawPath(lower);
    }
    painter.setPen(grid.pen(Look::iconInk, 2.2));
    painter.drawPath(wave);
}

} // namespace

QImage paintSliderIcon(SliderIcon icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the helpers draw in the 32-unit grid whatever the size; the grid object below
    // must get the same size.
    painter.scale(size / 32.0, size / 32.0);
    const IconGrid grid(size);
    switch (icon) {
    case SliderIcon::MaxAngle:
        paintMaxAngle(painter, grid);
        break;
    case SliderIcon::Angle:
        paintAngle(painter, grid);
        break;
    case SliderIcon::Period:
        paintPeriod(painter, grid);
        break;
    case SliderIcon::Speed:
        paintSpeed(painter, grid);
        break;
    case SliderIcon::FramesPerSecond:
        paintFramesPerSecond(painter, grid);
        break;
    case SliderIcon::Damping:
        paintDamping(painter, grid);
        break;
    }
    // Painting has to be finished before the image is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Draws in pixels, without the 32-unit scaling: measures are fractions of the size, with minimums
// in pixels that take over in small icons.
QImage paintMainIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const bool detailed = size >= 32;
    // Small icons use the full area; from 48 px on, a margin of 4 % surrounds the tile.
    const double inset = size >= 48 ? s * 0.04 : 0.0;
    const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    QLinearGradient slate(0, tile.top(), 0, tile.bottom());
    slate.setColorAt(0.0, Look::slateTop);
    slate.setColorAt(1.0, Look::slateBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(slate);
    painter.drawRoundedRect(tile, s * 0.2, s * 0.2);
    if (detailed) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 40), qMax(1.0, s / 64)));
        // Half the line width: moved in by this much, the stroke lies wholly inside the tile, and
        // the smaller corner radius keeps it parallel to the edge.
        const double edge = qMax(1.0, s / 64) / 2;
        painter.drawRoundedRect(tile.adjusted(edge, edge, -edge, -edge), s * 0.2 - edge, s * 0.2 - edge);
    }

    const QPointF pivot(s * 0.5, s * 0.17);
    const double length = s * 0.55;
    const double bobRadius = qMax(2.8, s * 0.135);
    // The fraction wins from 60 px on; at 16 px it would be 0.48, so the rod is 1.8 wide instead.
    const double rodWidth = qMax(1.8, s * 0.03);
    const double swing = 18;

    if (detailed) {
        // The scale the rod sweeps, in paper white on the slate.
        const double radius = s * 0.38;
        const double line = qMax(1.0, s / 80);
        painter.setPen(QPen(withAlpha(Look::paperTop, 120), line));
        painter.setBrush(Qt::NoBrush);
        // 72 degrees centred on straight down, 6 more on each side than the outermost ticks at 30.
        painter.drawArc(QRectF(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius),
                        (270 - 36) * 16, 72 * 16);
        const int step = size >= 64 ? 10 : 30;
        for (int degree = -30; degree <= 30; degree += step) {
            // Long ticks at -30, 0 and 30; the steps of 10 between them get short ones.
            const double tick = degree % 30 == 0 ? s * 0.07 : s * 0.045;
            painter.setPen(QPen(degree == 0 ? Look::brassLight : withAlpha(Look::paperTop, 170),
                                degree == 0 ? line * 1.5 : line, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(hanging(pivot, radius, degree), hanging(pivot, radius - tick, degree));
        }
    }

    // Painted after the scale, which the rod crosses: it is 0.55 of the size long, the scale's
    // radius only 0.38.
    const PendulumPainter pendulum(pivot, length, bobRadius, rodWidth);
    pendulum.paint(painter, swing);
    // Last, so that the axle covers the rod's upper end.
    PendulumPainter::paintAxle(painter, pivot, qMax(1.6, s * 0.035));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
