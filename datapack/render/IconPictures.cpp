#include "IconPictures.h"

#include "Look.h"
#include "PendulumPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <vector>

namespace {

constexpr int kSliderIconSize = 32;

QPen inkPen(double width, const QColor &color = Look::ink)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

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

void paintMaxAngle(QPainter &painter)
{
    // The pendulum at one extreme, its ghost at the other, the swing between.
    const QPointF pivot(15.5, 3.5);
    const double swing = 31;
    const double length = 21.5;
    const double bobRadius = 3.9;

    const QPointF ghostBob = hanging(pivot, length, -swing);
    painter.setPen(inkPen(1.5, withAlpha(Look::ink, 80)));
    painter.drawLine(pivot, hanging(pivot, length - bobRadius, -swing));
    painter.setPen(inkPen(1.0, withAlpha(Look::ink, 90)));
    painter.setBrush(withAlpha(Look::brass, 60));
    painter.drawEllipse(ghostBob, bobRadius - 0.5, bobRadius - 0.5);

    const double arcRadius = 14.5;
    const double arrowLength = 4;
    const double arrowDegrees = qRadiansToDegrees(arrowLength / arcRadius);
    painter.setPen(QPen(Look::accent, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(pivot.x() - arcRadius, pivot.y() - arcRadius, 2 * arcRadius, 2 * arcRadius),
                    int((270 - swing + 6) * 16), int((2 * swing - 6 - arrowDegrees) * 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::accent);
    // Tangent at the rod, pointing the way the swing opens (anticlockwise on screen).
    paintArrowHead(painter, hanging(pivot, arcRadius, swing - 2), -(swing - arrowDegrees / 2), arrowLength);

    const QPointF bob = hanging(pivot, length, swing);
    painter.setPen(inkPen(2.0));
    painter.drawLine(pivot, bob);
    PendulumPainter::paintBob(painter, bob, bobRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawEllipse(pivot, 2.2, 2.2);
}

void paintAngle(QPainter &painter)
{
    // A dial read by a needle that hangs like the pendulum.
    const QPointF centre(16, 8);
    const double radius = 14.5;
    QPainterPath dial;
    dial.moveTo(centre + QPointF(-radius, 0));
    dial.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, 180);
    dial.closeSubpath();
    painter.setPen(inkPen(1.6));
    painter.setBrush(Qt::white);
    painter.drawPath(dial);

    for (int degree = -60; degree <= 60; degree += 30) {
        const double length = degree == 0 ? 4.5 : 3;
        painter.setPen(QPen(withAlpha(Look::ink, degree == 0 ? 255 : 170), degree == 0 ? 1.5 : 1.2,
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(hanging(centre, radius - 1, degree), hanging(centre, radius - 1 - length, degree));
    }

    painter.setPen(inkPen(2.0, Look::accent));
    painter.drawLine(centre, hanging(centre, radius - 2.5, 26));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawEllipse(centre + QPointF(0, 0.5), 2.6, 2.6);
}

void paintPeriod(QPainter &painter)
{
    const QPointF centre(16, 18);
    const double radius = 11;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawRect(QRectF(14.5, 3.5, 3, 4));
    QLinearGradient crown(0, 1.5, 0, 5);
    crown.setColorAt(0.0, Look::brassLight);
    crown.setColorAt(1.0, Look::brassDark);
    painter.setBrush(crown);
    painter.setPen(inkPen(1.0, Look::brassDeep));
    painter.drawRoundedRect(QRectF(11.5, 1.5, 9, 3.2), 1.2, 1.2);

    painter.save();
    painter.translate(centre);
    painter.rotate(45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawRoundedRect(QRectF(-1.6, -radius - 3.6, 3.2, 3.6), 0.8, 0.8);
    painter.restore();

    painter.setPen(inkPen(2.0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);

    // The time run so far, as a brass sector up to the hand.
    const double handAngle = 130; // clockwise from twelve
    const double face = radius - 2.2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Look::brass, 120));
    painter.drawPie(QRectF(centre.x() - face, centre.y() - face, 2 * face, 2 * face), 90 * 16, int(-handAngle * 16));

    for (int hour = 0; hour < 12; hour += 3) {
        const double a = qDegreesToRadians(hour * 30.0);
        const QPointF direction(std::sin(a), -std::cos(a));
        painter.setPen(inkPen(1.3));
        painter.drawLine(centre + direction * (radius - 2.6), centre + direction * (radius - 4.6));
    }
    const double a = qDegreesToRadians(handAngle);
    painter.setPen(inkPen(1.8, Look::accent));
    painter.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * (radius - 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawEllipse(centre, 1.8, 1.8);
}

void paintSpeed(QPainter &painter)
{
    // Motion lines fade out behind the ball.
    struct Streak { double y; double from; };
    for (const Streak streak : {Streak{10.5, 5}, Streak{16, 1.5}, Streak{21.5, 5}}) {
        const double to = 13.5;
        QLinearGradient fade(streak.from, 0, to, 0);
        fade.setColorAt(0.0, withAlpha(Look::ink, 40));
        fade.setColorAt(1.0, Look::ink);
        painter.setPen(QPen(QBrush(fade), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(streak.from, streak.y), QPointF(to, streak.y));
    }
    PendulumPainter::paintBob(painter, QPointF(22.5, 16), 7.3);
}

void paintFramesPerSecond(QPainter &painter)
{
    const QRectF strip(6, 2, 20, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawRoundedRect(strip, 2, 2);

    painter.setBrush(QColor(0xef, 0xef, 0xef));
    for (double y = 4; y < 29; y += 4.5) {
        painter.drawRoundedRect(QRectF(7.5, y, 2.5, 2.5), 0.6, 0.6);
        painter.drawRoundedRect(QRectF(22, y, 2.5, 2.5), 0.6, 0.6);
    }

    // Three frames; the bob moves from one to the next.
    const double offsets[] = {-2.2, 0, 2.2};
    for (int i = 0; i < 3; ++i) {
        const QRectF frame(11.5, 3.5 + i * 8.7, 9, 7.5);
        QLinearGradient paper(0, frame.top(), 0, frame.bottom());
        paper.setColorAt(0.0, Look::paperTop);
        paper.setColorAt(1.0, Look::paperBottom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paper);
        painter.drawRect(frame);
        PendulumPainter::paintBob(painter, QPointF(frame.center().x() + offsets[i], frame.center().y() + 0.3), 2.4);
    }
}

void paintDamping(QPainter &painter)
{
    const double left = 3;
    const double right = 29;
    const double axis = 16.5;
    const double amplitude = 11.5;
    const double decay = 0.1;
    const double wavesPerUnit = 2.25 / (right - left);

    painter.setPen(inkPen(1.0, withAlpha(Look::ink, 80)));
    painter.drawLine(QPointF(left, axis), QPointF(right, axis));

    QPainterPath upper;
    QPainterPath lower;
    QPainterPath wave;
    for (double x = left; x <= right + 0.01; x += 0.25) {
        const double t = x - left;
        const double envelope = amplitude * std::exp(-decay * t);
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
    painter.setPen(inkPen(1.3, withAlpha(Look::brass, 200)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(upper);
    painter.drawPath(lower);

    painter.setPen(inkPen(1.9));
    painter.drawPath(wave);
}

// A soft light rim around everything painted, so that slate strokes read on
// a dark window as well as on a light one, where the rim all but vanishes.
QImage withHalo(const QImage &icon)
{
    struct Reach { int dx; int dy; double weight; };
    std::vector<Reach> reach;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const double distance = std::hypot(dx, dy);
            if (distance <= 1.5)
                reach.push_back({dx, dy, 1.0});
            else if (distance <= 2.3)
                reach.push_back({dx, dy, 0.45});
        }
    }
    QImage halo(icon.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor rim = Look::paperTop;
    for (int y = 0; y < icon.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(halo.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            double alpha = 0;
            for (const Reach &r : reach) {
                const int sx = x + r.dx;
                const int sy = y + r.dy;
                if (sx >= 0 && sy >= 0 && sx < icon.width() && sy < icon.height())
                    alpha = std::max(alpha, qAlpha(icon.pixel(sx, sy)) / 255.0 * r.weight);
            }
            const int a = qRound(alpha * 0.9 * 255);
            line[x] = qPremultiply(qRgba(rim.red(), rim.green(), rim.blue(), a));
        }
    }
    QPainter painter(&halo);
    painter.drawImage(0, 0, icon);
    painter.end();
    return halo;
}

} // namespace

QImage paintSliderIcon(SliderIcon icon)
{
    QImage image(kSliderIconSize, kSliderIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case SliderIcon::MaxAngle:
        paintMaxAngle(painter);
        break;
    case SliderIcon::Angle:
        paintAngle(painter);
        break;
    case SliderIcon::Period:
        paintPeriod(painter);
        break;
    case SliderIcon::Speed:
        paintSpeed(painter);
        break;
    case SliderIcon::FramesPerSecond:
        paintFramesPerSecond(painter);
        break;
    case SliderIcon::Damping:
        paintDamping(painter);
        break;
    }
    painter.end();
    return withHalo(image).convertToFormat(QImage::Format_ARGB32);
}

QImage paintMainIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const bool detailed = size >= 32;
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
        const double edge = qMax(1.0, s / 64) / 2;
        painter.drawRoundedRect(tile.adjusted(edge, edge, -edge, -edge), s * 0.2 - edge, s * 0.2 - edge);
    }

    const QPointF pivot(s * 0.5, s * 0.17);
    const double length = s * 0.55;
    const double bobRadius = qMax(2.8, s * 0.135);
    const double rodWidth = qMax(1.8, s * 0.03);
    const double swing = 18;

    if (detailed) {
        // The scale the rod sweeps, in paper white on the slate.
        const double radius = s * 0.38;
        const double line = qMax(1.0, s / 80);
        painter.setPen(QPen(withAlpha(Look::paperTop, 120), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius),
                        (270 - 36) * 16, 72 * 16);
        const int step = size >= 64 ? 10 : 30;
        for (int degree = -30; degree <= 30; degree += step) {
            const double tick = degree % 30 == 0 ? s * 0.07 : s * 0.045;
            painter.setPen(QPen(degree == 0 ? Look::brassLight : withAlpha(Look::paperTop, 170),
                                degree == 0 ? line * 1.5 : line, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(hanging(pivot, radius, degree), hanging(pivot, radius - tick, degree));
        }
    }

    const PendulumPainter pendulum(pivot, length, bobRadius, rodWidth);
    pendulum.paint(painter, swing);
    PendulumPainter::paintAxle(painter, pivot, qMax(1.6, s * 0.035));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
