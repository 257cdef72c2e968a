// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "UiWakeUp.h"

#include <QWinEventNotifier>

#include <windows.h>

namespace {

// An auto-reset event that the UI thread's event loop waits on: setting it
// allocates nothing, and wake-ups before the loop looks merge into one.
class WindowsUiWakeUp final : public UiWakeUp
{
public:
    WindowsUiWakeUp();
    ~WindowsUiWakeUp() override;
    WindowsUiWakeUp(const WindowsUiWakeUp &) = delete;
    WindowsUiWakeUp &operator=(const WindowsUiWakeUp &) = delete;

    void wake() override;

private:
    HANDLE m_event;
    std::unique_ptr<QWinEventNotifier> m_notifier;
};

} // namespace

std::unique_ptr<UiWakeUp> UiWakeUp::create()
{
    return std::make_unique<WindowsUiWakeUp>();
}

WindowsUiWakeUp::WindowsUiWakeUp()
    : m_event(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
    if (!m_event)
        return;
    m_notifier = std::make_unique<QWinEventNotifier>(m_event);
    connect(m_notifier.get(), &QWinEventNotifier::activated, this, &UiWakeUp::woken);
}

WindowsUiWakeUp::~WindowsUiWakeUp()
{
    m_notifier.reset();
    if (m_event)
        CloseHandle(m_event);
}

void WindowsUiWakeUp::wake()
{
    if (m_event)
        SetEvent(m_event);
    else
        QMetaObject::invokeMethod(this, &UiWakeUp::woken, Qt::QueuedConnection);
}
