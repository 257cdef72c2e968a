// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SplashPicture.h"

#include "Look.h"
#include "PendulumPainter.h"
#include "SoftShadow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Size of the card in its own units; paintSplashPicture multiplies it by the scale to get device
// pixels.
constexpr int kWidth = 420;
constexpr int kHeight = 240;

// Paints from back to front: arc and ticks, shadow, mount, pendulum, axle. Later parts cover
// earlier ones, so the order matters.
void paintMotif(QPainter &painter)
{
    const QPointF pivot(100, 54);
    const double length = 124;
    const double swing = 14;
    const PendulumPainter pendulum(pivot, length, 15, 3);

    // A short arc of the path the bob travels, with a few ticks.
    painter.save();
    const double scaleRadius = 102;
    const QRectF bounds(pivot.x() - scaleRadius, pivot.y() - scaleRadius, 2 * scaleRadius, 2 * scaleRadius);
    painter.setPen(QPen(withAlpha(Look::ink, 120), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 270
    // points straight down. Starting at 248 and spanning 44 gives 22 degrees on either side.
    painter.drawArc(bounds, int((270 - 22) * 16), int(44 * 16));
    for (int degree = -20; degree <= 20; degree += 5) {
        // Multiples of ten get the long tick, from radius 102 in to 95; the fives between them
        // stop at 98.
        const double tick = degree % 10 == 0 ? 7 : 4;
        painter.setPen(QPen(degree == 0 ? Look::accent : withAlpha(Look::ink, 170), degree % 10 == 0 ? 1.3 : 1.0));
        painter.drawLine(hanging(pivot, scaleRadius, degree), hanging(pivot, scaleRadius - tick, degree));
    }
    painter.restore();

    // Uses the same swing as the pendulum painted below, or the shadow would not match it.
    castShadow(painter, QPointF(4, 6), 5, 70,
               [&](QPainter &s) { pendulum.paintSilhouette(s, swing); });

    // The mount: a small brass bar with a tongue down to the axle.
    const QRectF barRect(pivot.x() - 22, pivot.y() - 22, 44, 9);
    QPainterPath tongue;
    // Starts 2 units above the bar's lower edge, so the bar painted afterwards hides the joint.
    tongue.addRoundedRect(QRectF(pivot.x() - 5, barRect.bottom() - 2, 10, 12), 2, 2);
    tongue.addEllipse(pivot, 6.5, 6.5);
    QLinearGradient tongueShade(pivot.x() - 6, 0, pivot.x() + 6, 0);
    tongueShade.setColorAt(0.0, Look::brassDark);
    tongueShade.setColorAt(0.4, Look::brassLight);
    tongueShade.setColorAt(1.0, Look::brassDark);
    painter.setPen(QPen(withAlpha(Look::brassDeep, 160), 1.0));
    painter.setBrush(tongueShade);
    // The rectangle and the ellipse overlap. Merging them gives one outline; under the path's
    // default odd-even fill the overlap would otherwise stay empty.
    painter.drawPath(tongue.simplified());
    QLinearGradient bar(0, barRect.top(), 0, barRect.bottom());
    bar.setColorAt(0.0, Look::brassHighlight);
    bar.setColorAt(1.0, Look::brass);
    painter.setBrush(bar);
    painter.drawRoundedRect(barRect, 3, 3);

    pendulum.paint(painter, swing);
    PendulumPainter::paintAxle(painter, pivot, 3.5);
}

} // namespace

// Lays down the paper first, then motif and text, and the borders last so that nothing covers
// them.
QImage paintSplashPicture(int scale)
{
    // The new image's pixels are uninitialised until the paper gradient fills the whole card.
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on, coordinates are card units at any scale.
    painter.scale(scale, scale);

    QLinearGradient paper(0, 0, 0, kHeight);
    paper.setColorAt(0.0, Look::paperTop);
    paper.setColorAt(1.0, Look::paperBottom);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), paper);

    paintMotif(painter);

    const double textLeft = 188;
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(60);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setFont(title);
    painter.setPen(Look::ink);
    painter.drawText(QPointF(textLeft, 128), QStringLiteral("Zavirel"));
    // Measured with the title's own font and letter spacing, so the line below follows the title's
    // width.
    const double titleWidth = QFontMetricsF(title).horizontalAdvance(QStringLiteral("Zavirel"));

    painter.setPen(QPen(Look::brass, 1.0));
    painter.drawLine(QPointF(textLeft + 2, 147.5), QPointF(textLeft + titleWidth - 2, 147.5));

    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(10);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 3.2);
    painter.setFont(subtitle);
    painter.setPen(Look::inkSoft);
    painter.drawText(QPointF(textLeft + 3, 168), QStringLiteral("DAMPED PENDULUM"));

    // A thin double border so the card holds its own on any desktop: each
    // line a band one pixel wide at scale 1, filled, so that it covers whole
    // pixels at any scale.
    const auto border = [&painter](const QRectF &outer, const QColor &colour) {
        // Two nested rectangles under odd-even filling leave only the ring between them, 1 unit
        // wide.
        QPainterPath band;
        band.addRect(outer);
        band.addRect(outer.adjusted(1, 1, -1, -1));
        painter.fillPath(band, colour);
    };
    border(QRectF(0, 0, kWidth, kHeight), Look::ink.lighter(130));
    border(QRectF(5, 5, kWidth - 10, kHeight - 10), withAlpha(Look::brass, 150));
    // Painting must end before the image is converted and returned.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}
