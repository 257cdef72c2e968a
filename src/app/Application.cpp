// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Application.h"

#include "KeyRelay.h"

Application::Application(int &argc, char **argv, std::unique_ptr<KeyListener> keyListener)
    : QApplication(argc, argv)
{
    m_keyRelay = new KeyRelay(std::move(keyListener), this);
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Events come before the relay is there: making it, as our child, sends one.
    if (m_keyRelay && m_keyRelay->take(receiver, event))
        return true;
    return QApplication::notify(receiver, event);
}
