// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <memory>

// The requests of the system to end the program (on Linux the signals a
// logout, a kill, a closing terminal or Ctrl+C send), as a Qt signal on the
// UI thread.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Watches the system's requests until destroyed; made on the UI thread.
    static std::unique_ptr<TerminationSignals> watch();

Q_SIGNALS:
    void received(int signalNumber);

protected:
    TerminationSignals() = default;
};
