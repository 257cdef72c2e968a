// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "KeyListener.h"

#include <QApplication>

#include <memory>

class KeyRelay;

// The application object; it lets a screen reader hear the keys first, in
// the order they are typed (see KeyRelay).
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv, std::unique_ptr<KeyListener> keyListener = KeyListener::screenReader());
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    KeyRelay *m_keyRelay = nullptr;
};
