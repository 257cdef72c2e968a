// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

class KeyListener;
class QKeyEvent;

// Hands each key typed in the program's windows to a listener first, and
// then to the program in the order typed, as if no listener were there.
//
// Qt's own relay to a screen reader takes a key, re-posts it when the
// screen reader has answered (or after 100 ms without an answer), and meanwhile
// lets the next keys that are shortcuts act at once: a quick Alt+D, Enter
// would run Enter first, and the late Alt would then put the menu bar in
// charge, to open a menu on the next Enter. After a late answer Qt also
// posts every key it holds, and later answers then go to the wrong keys.
// This relay takes the keys before Qt's does (so that one never sees them)
// and keeps them in order: once a key waits for its answer, the keys after
// it wait behind it, shortcuts included.
class KeyRelay : public QObject
{
    Q_OBJECT

public:
    explicit KeyRelay(std::unique_ptr<KeyListener> listener, QObject *parent = nullptr);
    ~KeyRelay() override;

    // For the application's notify(), before anything else sees the event:
    // true when the relay takes it, to deliver it later.
    bool take(QObject *receiver, QEvent *event);

private:
    struct Waiting
    {
        QPointer<QObject> window;
        std::unique_ptr<QKeyEvent> key;
        bool answered = false;
        bool kept = false;
    };

    void deliverAnswered();

    std::unique_ptr<KeyListener> m_listener;
    std::deque<std::shared_ptr<Waiting>> m_waiting; // in the order typed
};
