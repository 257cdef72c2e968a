// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <memory>

// Wakes the UI thread's event loop from another thread without allocating
// anything, so that a thread may hand work over on every pass of its loop.
class UiWakeUp : public QObject
{
    Q_OBJECT

public:
    // To be made on the UI thread, whose event loop then delivers woken().
    static std::unique_ptr<UiWakeUp> create();

    // From any thread. Wake-ups that come faster than the UI thread takes
    // them may arrive as one.
    virtual void wake() = 0;

Q_SIGNALS:
    void woken();

protected:
    UiWakeUp() = default;
};
