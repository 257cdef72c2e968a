// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FocusFrameStyle.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Windows' visual style pulses the default button for as long as its window
// is active: an animation that asks for a frame every 16 ms and, once over,
// starts again, so the processor never rests while nothing in the window
// moves. Windows 10 and 11 show their own default buttons still; the pulse
// is stopped as it starts, and its first frame, the default button's resting
// look, stays. Other styles have no such animation.
void stopPulse(const QWidget *widget)
{
    if (!widget)
        return;
    for (QObject *child : widget->children()) {
        auto *animation = qobject_cast<QAbstractAnimation *>(child);
        if (animation && animation->inherits("QWindowsVistaPulse"))
            animation->stop();
    }
}

} // namespace

FocusFrameStyle::FocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel)
        stopPulse(widget);
    // Only once the keyboard moved the focus, as styles show focus frames.
    const auto focus = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & focus) != focus)
        return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(*option);
    frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    frame.backgroundColor = option->palette.button().color();
    drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}
