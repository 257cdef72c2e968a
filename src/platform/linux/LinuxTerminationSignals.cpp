// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kHandled[] = {SIGTERM, SIGHUP, SIGINT};

// One pipe for the process: signal dispositions are process-wide too.
int pipeFds[2] = {-1, -1};

void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}

// SIGTERM, SIGHUP and SIGINT. The handler only writes a byte to a pipe; all
// the work happens in the event loop.
class LinuxTerminationSignals final : public TerminationSignals
{
public:
    LinuxTerminationSignals();
    // Puts the default actions back.
    ~LinuxTerminationSignals() override;

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace

std::unique_ptr<TerminationSignals> TerminationSignals::watch()
{
    return std::make_unique<LinuxTerminationSignals>();
}

LinuxTerminationSignals::LinuxTerminationSignals()
{
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("zavirel: cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxTerminationSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kHandled)
        ::sigaction(number, &action, nullptr);
}

LinuxTerminationSignals::~LinuxTerminationSignals()
{
    if (!m_notifier)
        return;
    for (int number : kHandled)
        ::signal(number, SIG_DFL);
}

void LinuxTerminationSignals::readPending()
{
    unsigned char numbers[16];
    ssize_t count;
    while ((count = ::read(pipeFds[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT received(numbers[i]);
    }
}
