// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ReadoutBox.h"

#include "Accessibility.h"

#include <QPaintEvent>
#include <QPainter>

ReadoutBox::ReadoutBox(QWidget *parent)
    : QLineEdit(parent)
{
    // setText() leaves the caret at the end, and the box scrolls to it.
    connect(this, &QLineEdit::textChanged, this, [this] { home(false); });
}

// The box paints what lies behind its rounded corners itself, so that a new
// value repaints the box alone and not the group box and window behind it as
// well. A style clears that mark as it polishes an edit box, so it is set
// again each time the box has been polished.
bool ReadoutBox::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void ReadoutBox::paintBox(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QWidget *behind = parentWidget() ? parentWidget() : this;
        painter.fillRect(event->rect(), behind->palette().brush(QPalette::Window));
    }
    QLineEdit::paintEvent(event);
}

ReadoutBox::Look ReadoutBox::currentLook() const
{
    return {size(), devicePixelRatioF(), isEnabled(), isActiveWindow(), underMouse()};
}

QPixmap ReadoutBox::renderedLook()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap look((QSizeF(size()) * ratio).toSize());
    look.setDevicePixelRatio(ratio);
    m_rendering = true;
    render(&look, QPoint(), QRegion(rect()), QWidget::DrawChildren);
    m_rendering = false;
    return look;
}

bool ReadoutBox::showsKeptLook() const
{
    return !hasFocus() && !hasSelectedText() && cursorPosition() == 0;
}

void ReadoutBox::paintEvent(QPaintEvent *event)
{
    if (m_rendering || !showsKeptLook()) {
        paintBox(event);
        return;
    }
    const Look look = currentLook();
    if (look != m_look || m_looks.size() >= kKeptLooks) {
        m_looks.clear();
        m_look = look;
    }
    const auto kept = m_looks.constFind(text());
    if (kept != m_looks.cend()) {
        QPainter painter(this);
        painter.drawPixmap(QPoint(0, 0), *kept);
        return;
    }
    paintBox(event);
    // A value is kept once it comes again (a start shows each readout's first
    // value once); a widget cannot render itself while it paints, so its look
    // is kept just after.
    if (!m_seen.contains(text())) {
        if (m_seen.size() >= kKeptLooks)
            m_seen.clear();
        m_seen.insert(text());
    } else if (!m_keepQueued) {
        m_keepQueued = true;
        QMetaObject::invokeMethod(this, &ReadoutBox::keepLook, Qt::QueuedConnection);
    }
}

void ReadoutBox::keepLook()
{
    m_keepQueued = false;
    if (!isVisible() || !showsKeptLook() || currentLook() != m_look || m_looks.contains(text()))
        return;
    m_looks.insert(text(), renderedLook());
}

// What the box's look is painted from has changed.
void ReadoutBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    m_looks.clear();
}

void ReadoutBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_looks.clear();
}

// The selection a box takes and drops with the focus is news to a screen
// reader before it hears of the focus, and read out as such ("selected",
// "text unselected"); with the focus it reads the box, selection and all.
void ReadoutBox::focusInEvent(QFocusEvent *event)
{
    const Accessibility::Quiet quiet(this);
    QLineEdit::focusInEvent(event);
    // Tabbing in selects everything with the caret at the end; keep the
    // selection, put the caret back at the start.
    if (hasSelectedText() && selectedText() == text())
        setSelection(text().size(), -text().size());
}

void ReadoutBox::focusOutEvent(QFocusEvent *event)
{
    const Accessibility::Quiet quiet(this);
    QLineEdit::focusOutEvent(event);
}
