// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "TickMarkStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Draws sliders in two passes so that their tick marks stand out from the window colour.
// drawComplexControl() has the wrapped style paint the ticks alone into a transparent image,
// recolours that with tickColour(), and then has the style draw the rest over it. tickColour()
// goes from the window colour towards the text colour until contrast(), a ratio built on
// luminance(), is high enough.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the two colours does not matter: equal ones give 1, black and white give 1.05 /
// 0.05 = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

// QProxyStyle takes ownership of its base style, so it gets a new instance and not the one the
// application holds.
TickMarkStyle::TickMarkStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

QColor TickMarkStyle::tickColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // A little past 3:1, so that rounding to whole colour values keeps it.
    for (double share = 0.3; share < 1.0; share += 0.05) {
        const QColor tick = blend(window, text, share);
        if (contrast(tick, window) >= 3.2)
            return tick;
    }
    // No blend got to 3.2, as when text and window colours are close: the text colour is used
    // whatever its contrast.
    return text;
}

void TickMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The ticks first, as the style would have them under the handle: its
    // own drawing taken as a mask and filled with the tick colour.
    QStyleOptionSlider ticks = *slider;
    ticks.subControls = SC_SliderTickmarks;
    const qreal ratio = painter->device()->devicePixelRatio();
    // The mask is sized in device pixels to keep the ticks sharp: 200 by 30 at a ratio of 1.5
    // makes 300 by 45.
    QImage mask((QSizeF(option->rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.translate(-option->rect.topLeft());
        QProxyStyle::drawComplexControl(control, &ticks, &maskPainter, widget);
        // SourceIn keeps the alpha already in the mask and replaces only the colour, so soft tick
        // edges stay soft and empty places stay empty.
        maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        maskPainter.fillRect(option->rect, tickColour(option->palette));
    }
    painter->drawImage(option->rect.topLeft(), mask);

    QStyleOptionSlider rest = *slider;
    // Without this the style would paint its own ticks over the recoloured ones.
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
