// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The desktop's style, with the tick marks of sliders in a colour that
// stands out from the window: styles draw them in a shade of the window
// colour (Fusion: the window colour darkened), which all but vanishes on a
// dark palette. The style's own ticks are drawn, then recoloured.
class TickMarkStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps a fresh copy of the application's style.
    TickMarkStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The window text blended into the window colour just far enough to hold
    // 3:1 against it, as the accessibility guidelines ask of graphics.
    static QColor tickColour(const QPalette &palette);
};
