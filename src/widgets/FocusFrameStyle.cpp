#include "FocusFrameStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

FocusFrameStyle::FocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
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
