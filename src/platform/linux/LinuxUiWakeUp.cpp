// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "UiWakeUp.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// An eventfd that the UI thread's event loop watches. Without one (the
// process is out of descriptors) each wake-up is a queued call instead,
// which allocates but still wakes.
class LinuxUiWakeUp final : public UiWakeUp
{
public:
    LinuxUiWakeUp();
    ~LinuxUiWakeUp() override;
    LinuxUiWakeUp(const LinuxUiWakeUp &) = delete;
    LinuxUiWakeUp &operator=(const LinuxUiWakeUp &) = delete;

    void wake() override;

private:
    void takeWakeUps();

    int m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

std::unique_ptr<UiWakeUp> UiWakeUp::create()
{
    return std::make_unique<LinuxUiWakeUp>();
}

LinuxUiWakeUp::LinuxUiWakeUp()
    : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LinuxUiWakeUp::takeWakeUps);
}

LinuxUiWakeUp::~LinuxUiWakeUp()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void LinuxUiWakeUp::wake()
{
    if (m_fd < 0) {
        QMetaObject::invokeMethod(this, &UiWakeUp::woken, Qt::QueuedConnection);
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_fd, &one, sizeof one);
}

void LinuxUiWakeUp::takeWakeUps()
{
    std::uint64_t count;
    [[maybe_unused]] const auto read = ::read(m_fd, &count, sizeof count);
    Q_EMIT woken();
}
