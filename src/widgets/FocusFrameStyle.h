// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The desktop's style, with a focus frame on push buttons: a style that
// draws the default button and the focused one alike (Fusion does) would
// leave the keyboard focus unseen on the default button. A default button
// does not pulse: its look stays still while nothing else moves.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps a fresh copy of the application's style.
    FocusFrameStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
