// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PendulumScene.h"

#include "Look.h"
#include "SoftShadow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdlib>

namespace {

// Builds each picture in layers, from the wall up to the pendulum, in scene units that the painter
// scales to device pixels. The constructor paints the wall, then a backdrop that adds scale and
// mount to a copy of it. Every frame starts from a copy of that backdrop and adds only the shadow,
// the pendulum and the axle. The help picture takes the same path, with ghosts of the extremes
// beneath the pendulum and a card on top. Scale, mount, pendulum and dotted path all take their
// position from this one pivot, so they have to move together.
const QPointF kPivot(250, 46);
constexpr double kRodLength = 262;
constexpr double kBobRadius = 23;
constexpr double kRodWidth = 4;

// The scale ring: ticks hang inward from the outer edge; labels sit above it.
constexpr double kScaleOuter = 226;
// The ring ends at 226 from the pivot and the bob's upper edge runs at 262 - 23 = 239, so the bob
// swings clear of the scale.
constexpr double kScaleInner = 204;
constexpr double kScaleReach = 23.5; // degrees either side, a little past the last tick
constexpr double kLabelRadius = 192;

const QPointF kShadowOffset(5, 7);
// At rest the bob's lowest point is 46 + 262 + 23 = 331, which leaves 23 units above the shelf.
constexpr int kShelfTop = 354;

// The part of the help picture the program writes its text into: every
// line on the same plain ground. Its lines cross the mount and the top of
// the rod, which stay where the frames show them, behind the card.
const QRectF kHelpCard(-16, -16, 460, 142);

QRectF circleBounds(double radius)
{
    return QRectF(kPivot.x() - radius, kPivot.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

// The initialisers run in the order the fields are declared: painting the wall reads m_scale, and
// painting the backdrop copies m_wall. Reordering the fields would make one of them read a value
// not yet set.
PendulumScene::PendulumScene(int scale)
    : m_scale(scale)
    , m_pendulum(kPivot, kRodLength, kBobRadius, kRodWidth)
    , m_wall(paintWallOnly())
    , m_backdrop(paintBackdrop())
{
}

QImage PendulumScene::canvas() const
{
    // The pixels of a new QImage are uninitialised, so the first layer has to cover the whole
    // canvas, as the wall does.
    return QImage(kWidth * m_scale, kHeight * m_scale, QImage::Format_ARGB32_Premultiplied);
}

void PendulumScene::begin(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // After this all drawing uses 500 x 375 coordinates; a scale of 2 fills 1000 x 750 pixels.
    // Each new QPainter needs this call, as the settings do not live in the image.
    painter.scale(m_scale, m_scale);
}

QImage PendulumScene::paintWallOnly() const
{
    QImage image = canvas();
    QPainter painter(&image);
    begin(painter);
    paintWall(painter);
    return image;
}

QImage PendulumScene::paintBackdrop() const
{
    // The copy shares its pixels with m_wall until the painter opens on it and detaches it, so
    // m_wall itself stays a bare wall.
    QImage image = m_wall;
    QPainter painter(&image);
    begin(painter);
    paintScale(painter);
    paintMount(painter);
    return image;
}

void PendulumScene::paintWall(QPainter &painter) const
{
    // Vertical only: every row stays one colour and compresses to a single run.
    QLinearGradient wall(0, 0, 0, kHeight);
    wall.setColorAt(0.0, Look::paperTop);
    wall.setColorAt(1.0, Look::paperBottom);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), wall);

    QLinearGradient rail(0, 0, 0, 10);
    rail.setColorAt(0.0, QColor(0xe2, 0xd9, 0xca));
    rail.setColorAt(1.0, QColor(0xcf, 0xc3, 0xaf));
    painter.fillRect(QRect(0, 0, kWidth, 10), rail);
    painter.fillRect(QRect(0, 10, kWidth, 1), QColor(0xb4, 0xa6, 0x8f));
    // Starts right below the rail's edge line and reaches zero where its rectangle ends, so the
    // shadow shows no lower edge.
    QLinearGradient railShadow(0, 11, 0, 19);
    railShadow.setColorAt(0.0, withAlpha(Look::shadow, 34));
    railShadow.setColorAt(1.0, withAlpha(Look::shadow, 0));
    painter.fillRect(QRect(0, 11, kWidth, 8), railShadow);

    // A shelf under the pendulum grounds the scene.
    QLinearGradient shelf(0, kShelfTop, 0, kHeight);
    shelf.setColorAt(0.0, QColor(0xdc, 0xd1, 0xbf));
    shelf.setColorAt(1.0, QColor(0xcf, 0xc2, 0xac));
    painter.fillRect(QRect(0, kShelfTop, kWidth, kHeight - kShelfTop), shelf);
    // Painted over the shelf's first row, so it has to follow the shelf's fill; the darker line
    // sits one unit higher, on the wall.
    painter.fillRect(QRect(0, kShelfTop, kWidth, 1), QColor(0xf6, 0xf1, 0xe8));
    painter.fillRect(QRect(0, kShelfTop - 1, kWidth, 1), QColor(0xc4, 0xb6, 0x9f));
}

void PendulumScene::paintScale(QPainter &painter) const
{
    painter.save();
    QPainterPath ring;
    // In Qt's angles 270 is straight down. The outer arc runs left to right from 246.5 to 293.5
    // degrees, the inner one back with a negative sweep; arcTo adds the right side between them
    // and closeSubpath the left.
    ring.arcMoveTo(circleBounds(kScaleOuter), 270 - kScaleReach);
    ring.arcTo(circleBounds(kScaleOuter), 270 - kScaleReach, 2 * kScaleReach);
    ring.arcTo(circleBounds(kScaleInner), 270 + kScaleReach, -2 * kScaleReach);
    ring.closeSubpath();

    castShadow(painter, QPointF(2, 3), 4, 40, [&](QPainter &s) {
        s.fillPath(ring, Qt::black);
    });

    painter.setPen(QPen(withAlpha(Look::ink, 110), 1.0));
    painter.setBrush(withAlpha(Look::card, 200));
    painter.drawPath(ring);

    for (int degree = -kMaxDegrees; degree <= kMaxDegrees; ++degree) {
        double length = 5;
        double width = 0.9;
        QColor color = withAlpha(Look::ink, 200);
        // Multiples of 10 also divide by 5, so they are tested first: 20 gets a length of 13, 15
        // gets 9 and 7 keeps 5. The remainder of a negative multiple is also 0, so both sides
        // match.
        if (degree % 10 == 0) {
            length = 13;
            width = 1.4;
            color = Look::ink;
        } else if (degree % 5 == 0) {
            length = 9;
            width = 1.1;
        }
        if (degree == 0)
            color = Look::accent;
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        // The ticks start 2.5 inside the outer edge; the longest runs from 223.5 to 210.5 and so
        // stays within the ring.
        painter.drawLine(hanging(kPivot, kScaleOuter - 2.5, degree),
                         hanging(kPivot, kScaleOuter - 2.5 - length, degree));
    }

    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size is independent of the device's dpi and grows with the painter's scale like the
    // rest of the scene.
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (int degree = -kMaxDegrees; degree <= kMaxDegrees; degree += 10) {
        const QString number = degree < 0 ? QStringLiteral("\u2212%1").arg(-degree) : QString::number(degree);
        const QPointF centre = hanging(kPivot, kLabelRadius, degree);
        // Centre on the digits; the minus sign hangs out to the left.
        const double digitsWidth = metrics.horizontalAdvance(QString::number(std::abs(degree)));
        const double fullWidth = metrics.horizontalAdvance(number);
        // With digits 12 wide and 18 with the sign, the text starts 12 left of the centre, so the
        // digits span -6 to +6. Without a sign this comes down to half the width. Half the cap
        // height does the same vertically.
        const QPointF baseline(centre.x() - fullWidth + digitsWidth / 2, centre.y() + metrics.capHeight() / 2);
        painter.setPen(degree == 0 ? Look::accent : Look::inkSoft);
        painter.drawText(baseline, number);
    }
    painter.restore();
}

void PendulumScene::paintMount(QPainter &painter) const
{
    painter.save();
    const QRectF plate(216, 6, 68, 24);
    QPainterPath tongue;
    tongue.addRoundedRect(QRectF(240, 24, 20, 24), 3, 3);
    tongue.addEllipse(kPivot, 10, 10);
    // Merges the rectangle and the circle into one outline. Left as two shapes, their inner edges
    // would be stroked and the overlap left empty under the path's default odd-even fill.
    tongue = tongue.simplified();

    // Soft shadow of plate and tongue on the wall.
    castShadow(painter, kShadowOffset * 0.7, 5, 70, [&](QPainter &s) {
        s.setPen(Qt::NoPen);
        s.setBrush(Qt::black);
        s.drawRoundedRect(plate, 4, 4);
        s.drawPath(tongue);
    });

    QLinearGradient tongueShade(240, 0, 260, 0);
    tongueShade.setColorAt(0.0, Look::brassDark);
    tongueShade.setColorAt(0.4, Look::brassLight);
    tongueShade.setColorAt(1.0, Look::brassDark);
    painter.setPen(QPen(withAlpha(Look::brassDeep, 170), 1.0));
    painter.setBrush(tongueShade);
    painter.drawPath(tongue);

    QLinearGradient plateShade(0, plate.top(), 0, plate.bottom());
    plateShade.setColorAt(0.0, Look::brassHighlight);
    plateShade.setColorAt(0.3, Look::brassLight);
    plateShade.setColorAt(1.0, Look::brass);
    // The pen set for the tongue still applies and outlines the plate too. The plate comes second
    // to cover the tongue's top, which starts at 24, above the plate's lower edge at 30.
    painter.setBrush(plateShade);
    painter.drawRoundedRect(plate, 4, 4);
    painter.setPen(QPen(withAlpha(Qt::white, 120), 1.0));
    painter.drawLine(QPointF(plate.left() + 4, plate.top() + 1.5), QPointF(plate.right() - 4, plate.top() + 1.5));

    for (const double x : {plate.left() + 11, plate.right() - 11}) {
        const QPointF screw(x, plate.center().y());
        PendulumPainter::paintAxle(painter, screw, 3.6);
        painter.setPen(QPen(Look::steelDark.darker(140), 1.0));
        painter.drawLine(screw + QPointF(-2.2, 1.2), screw + QPointF(2.2, -1.2));
    }
    painter.restore();
}

QImage PendulumScene::frame(double degrees) const
{
    QImage image = m_backdrop;
    QPainter painter(&image);
    begin(painter);
    paintPendulum(painter, degrees);
    painter.end();
    // The wall is opaque, so dropping the alpha channel loses nothing.
    return image.convertToFormat(QImage::Format_RGB32);
}

void PendulumScene::paintPendulum(QPainter &painter, double degrees) const
{
    castShadow(painter, kShadowOffset, 6, 75, [&](QPainter &s) {
        m_pendulum.paintSilhouette(s, degrees);
    });

    m_pendulum.paint(painter, degrees);
    // Drawn over the rod's eye: its radius of 4.5 leaves a brass ring showing, since the eye
    // reaches 4 x 1.7 = 6.8.
    PendulumPainter::paintAxle(painter, kPivot, 4.5);
}

void PendulumScene::paintHelpCard(QPainter &painter) const
{
    castShadow(painter, QPointF(0, 3), 8, 45, [&](QPainter &s) {
        s.setPen(Qt::NoPen);
        s.setBrush(Qt::black);
        s.drawRoundedRect(kHelpCard, 12, 12);
    });

    painter.setPen(QPen(withAlpha(Look::brassDark, 70), 1.0));
    painter.setBrush(Look::card);
    // Moved in by half the pen's width, so the outline stays inside the card's rectangle. The card
    // starts at -16, so only its right and bottom edges fall within the picture.
    painter.drawRoundedRect(kHelpCard.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// The swing to come: the two extremes as ghosts, the bob's path dotted
// between them.
void PendulumScene::paintSwingToCome(QPainter &painter) const
{
    painter.save();
    painter.setOpacity(0.2);
    for (const int side : {-1, 1})
        m_pendulum.paint(painter, side * kMaxDegrees);
    // Full opacity has to return before the path is drawn, or it would be as faint as the ghosts.
    painter.setOpacity(1.0);

    QRectF path(kPivot.x() - kRodLength, kPivot.y() - kRodLength, 2 * kRodLength, 2 * kRodLength);
    QPen dotted(withAlpha(Look::brassDark, 150), 1.6, Qt::DotLine, Qt::RoundCap);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // Between the ghosts' bobs, which the path would only cross.
    const double gap = qRadiansToDegrees(kBobRadius / kRodLength) + 1;
    const double reach = kMaxDegrees - gap;
    // drawArc counts in sixteenths of a degree. The bob's half width is about 5.03 degrees, so the
    // gap is 6.03 and the reach 13.97, giving a start of 4096 and a span of 447.
    painter.drawArc(path, qRound((270 - reach) * 16), qRound(2 * reach * 16));
    painter.restore();
}

// The frames' own scene with the pendulum at rest, as the 0 degree frame
// shows it, so that nothing but the pendulum moves once it starts.
QImage PendulumScene::helpPicture() const
{
    QImage image = m_backdrop;
    QPainter painter(&image);
    begin(painter);
    // The ghosts go beneath the real pendulum, and the card goes last because it has to cover the
    // mount and the top of the rod.
    paintSwingToCome(painter);
    paintPendulum(painter, 0);
    paintHelpCard(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}
