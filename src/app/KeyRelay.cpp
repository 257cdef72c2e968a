// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "KeyRelay.h"

#include "KeyListener.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The same key, but not spontaneous: Qt's relay passes such events on, and
// QApplication tries a key press sent so against the shortcuts first, as it
// does a key from the window system.
std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent &key)
{
    auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                            key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                            key.isAutoRepeat(), key.count(), key.device());
    copy->setTimestamp(key.timestamp());
    return copy;
}

} // namespace

KeyRelay::KeyRelay(std::unique_ptr<KeyListener> listener, QObject *parent)
    : QObject(parent)
    , m_listener(std::move(listener))
{
}

KeyRelay::~KeyRelay() = default;

bool KeyRelay::take(QObject *receiver, QEvent *event)
{
    // Keys come from the window system to a window first, and from there to
    // the focus widget; the relay takes them at the window.
    if (!event->spontaneous() || !receiver->isWindowType())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!m_listener || !m_listener->listening())
        return false;

    if (type == QEvent::ShortcutOverride) {
        // Before a key is pressed Qt asks whether a shortcut may have it.
        // With nothing waiting, it may, at once, as without a listener;
        // otherwise the press waits behind the others and is tried against
        // the shortcuts when it is delivered.
        if (m_waiting.empty())
            return false;
        event->accept();
        return true;
    }

    auto waiting = std::make_shared<Waiting>();
    waiting->window = receiver;
    waiting->key = copyOf(*static_cast<QKeyEvent *>(event));
    m_waiting.push_back(waiting);
    m_listener->ask(*waiting->key, [this, weak = std::weak_ptr<Waiting>(waiting)](bool kept) {
        if (const auto answered = weak.lock()) {
            answered->answered = true;
            answered->kept = kept;
            deliverAnswered();
        }
    });
    event->accept();
    return true;
}

void KeyRelay::deliverAnswered()
{
    while (!m_waiting.empty() && m_waiting.front()->answered) {
        const std::shared_ptr<Waiting> next = m_waiting.front();
        m_waiting.pop_front();
        if (!next->kept && next->window)
            QCoreApplication::sendEvent(next->window, next->key.get());
    }
}
