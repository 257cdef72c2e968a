#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a desktop program to end (SIGTERM from a logout
// or kill, SIGHUP from a closing terminal, SIGINT from Ctrl+C) into a Qt
// signal on the UI thread. The handler only writes a byte to a pipe; all the
// work happens in the event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Puts the default actions back.
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
