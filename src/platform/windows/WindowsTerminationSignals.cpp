// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "TerminationSignals.h"

#include <QPointer>

#include <atomic>
#include <csignal>

#include <windows.h>

namespace {

constexpr wchar_t kWatchClass[] = L"ZavirelSessionWatch";

// The end of the user's session and the console's requests (Ctrl+C,
// Ctrl+Break, its window closed, a logoff or shutdown seen by a console
// program).
//
// The session's end comes as WM_ENDSESSION, sent to every top-level window,
// hidden ones too: a hidden window of our own hears it from the start, before
// the program shows any. It is handled before the message returns, on the UI
// thread, for the system may end the process any time after. A console
// request comes on a thread of its own and is handed to the UI thread.
class WindowsTerminationSignals final : public TerminationSignals
{
public:
    WindowsTerminationSignals();
    ~WindowsTerminationSignals() override;
    WindowsTerminationSignals(const WindowsTerminationSignals &) = delete;
    WindowsTerminationSignals &operator=(const WindowsTerminationSignals &) = delete;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static BOOL WINAPI onConsoleControl(DWORD type);

    HWND m_window = nullptr;
    bool m_sessionEnding = false;
};

// The one watcher the console handler reaches (handlers are process-wide).
std::atomic<WindowsTerminationSignals *> watcher{nullptr};

} // namespace

std::unique_ptr<TerminationSignals> TerminationSignals::watch()
{
    return std::make_unique<WindowsTerminationSignals>();
}

WindowsTerminationSignals::WindowsTerminationSignals()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWatchClass;
    RegisterClassW(&windowClass);
    // Top-level, never shown, not in the task bar: a message-only window
    // would not hear the session end.
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW, kWatchClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               windowClass.hInstance, nullptr);
    if (m_window)
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    watcher = this;
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

WindowsTerminationSignals::~WindowsTerminationSignals()
{
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    watcher = nullptr;
    if (m_window)
        DestroyWindow(m_window);
}

LRESULT CALLBACK WindowsTerminationSignals::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *self = reinterpret_cast<WindowsTerminationSignals *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_QUERYENDSESSION)
        return TRUE;
    if (self && message == WM_ENDSESSION) {
        if (wParam && !self->m_sessionEnding) {
            self->m_sessionEnding = true;
            Q_EMIT self->received(SIGTERM);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL WINAPI WindowsTerminationSignals::onConsoleControl(DWORD type)
{
    const QPointer<WindowsTerminationSignals> target = watcher.load();
    if (!target)
        return FALSE;
    const int number = type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    QMetaObject::invokeMethod(
        target, [target, number] {
            if (target)
                Q_EMIT target->received(number);
        },
        Qt::QueuedConnection);
    // After a closed console, a logoff or a shutdown the system ends the
    // process once this returns: the UI thread has until then to clean up.
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}
