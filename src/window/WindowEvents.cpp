// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "WindowEvents.h"

#include "Main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The hot keys are plain keys; they must reach the menu before a focused
// control (a check box takes Space, an edit box takes any printable key).
bool isHotKey(const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowEvents::WindowEvents(TfrmMain &window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

WindowEvents::~WindowEvents()
{
    qApp->removeEventFilter(this);
}

bool WindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_window.sliderOf(watched)) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1)
            m_window.trbUgolKeyPress(text.front());
    }
    if (event->type() == QEvent::ShortcutOverride && isHotKey(static_cast<QKeyEvent *>(event))) {
        // The menu bar, once Alt put it in charge, and an open menu keep
        // their keys: Escape leaves them, Enter and Space open or choose.
        if (qobject_cast<QMenuBar *>(watched) || qobject_cast<QMenu *>(watched)) {
            event->accept();
            return true;
        }
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window) {
            event->ignore(); // let the window's shortcut have it
            return true;
        }
    }
    if (event->type() == QEvent::Polish && watched->isWidgetType() && watched != &m_window
        && m_window.isOwnWidget(static_cast<QWidget *>(watched)))
        static_cast<QWidget *>(watched)->setFont(m_window.m_layoutFace);
    if (event->type() == QEvent::ToolTipChange) {
        if (const TfrmMain::Slider *slider = m_window.sliderOf(watched))
            m_window.describeSlider(*slider);
    }
    return false;
}
