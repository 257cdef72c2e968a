#include "ReadoutBox.h"

#include <QPaintEvent>
#include <QPainter>

ReadoutBox::ReadoutBox(QWidget *parent)
    : QLineEdit(parent)
{
    // setText() leaves the caret at the end, and the box scrolls to it.
    connect(this, &QLineEdit::textChanged, this, [this] { home(false); });
    // The box paints what lies behind its rounded corners itself, so that a
    // new value repaints the box alone and not the group box and window
    // behind it as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadoutBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QWidget *behind = parentWidget() ? parentWidget() : this;
        painter.fillRect(event->rect(), behind->palette().brush(QPalette::Window));
    }
    QLineEdit::paintEvent(event);
}

void ReadoutBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Tabbing in selects everything with the caret at the end; keep the
    // selection, put the caret back at the start.
    if (hasSelectedText() && selectedText() == text())
        setSelection(text().size(), -text().size());
}
