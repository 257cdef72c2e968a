// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DesktopWindows.h"
#include "VisibleFrame.h"

#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

#include <windows.h>

#include <dwmapi.h>

namespace {

// The main window's stand-in carries the property that leads to it.
constexpr wchar_t kMainWindowProperty[] = L"ZavirelMainWindow";
// The display's one place for a running copy: a name in the session's
// namespace, held as long as the process lives.
constexpr wchar_t kRunningName[] = L"Local\\Zavirel-running";

std::wstring wide(const QString &text)
{
    return std::wstring(reinterpret_cast<const wchar_t *>(text.utf16()), std::size_t(text.size()));
}

// Qt names its windows' classes itself, so the class other programs find the
// main window by belongs to a hidden window of ours with the main window's
// title, which leads to the main window.
class WindowsDesktopWindows final : public DesktopWindows
{
public:
    ~WindowsDesktopWindows() override;

    bool claimSingleInstance() override;
    bool topLevelWindowExists(const QByteArray &windowClass, const QString &title) const override;
    void bringForward(const QByteArray &windowClass, const QString &title) const override;
    void setWindowClass(QWidget *widget, const QByteArray &instance, const QByteArray &windowClass) const override;
    void setProgramWindowClass(const QByteArray &, const QByteArray &) override {}
    QMargins frameExtents(QWidget *widget) const override;
    void setBackgroundPicture(QWidget *, const QImage &) const override {}

private:
    HANDLE m_running = nullptr;
    mutable HWND m_standIn = nullptr;
};

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::system()
{
    return std::make_unique<WindowsDesktopWindows>();
}

WindowsDesktopWindows::~WindowsDesktopWindows()
{
    if (m_standIn)
        DestroyWindow(m_standIn);
    if (m_running)
        CloseHandle(m_running);
}

bool WindowsDesktopWindows::claimSingleInstance()
{
    if (m_running)
        return true;
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, kRunningName);
    if (!mutex)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_running = mutex;
    return true;
}

bool WindowsDesktopWindows::topLevelWindowExists(const QByteArray &windowClass, const QString &title) const
{
    const HWND found = FindWindowW(wide(QString::fromLatin1(windowClass)).c_str(), wide(title).c_str());
    return found && found != m_standIn;
}

void WindowsDesktopWindows::bringForward(const QByteArray &windowClass, const QString &title) const
{
    const HWND standIn = FindWindowW(wide(QString::fromLatin1(windowClass)).c_str(), wide(title).c_str());
    if (!standIn || standIn == m_standIn)
        return;
    HWND main = static_cast<HWND>(GetPropW(standIn, kMainWindowProperty));
    if (!main || !IsWindow(main))
        main = standIn; // a window of that class that is the main window itself
    if (IsIconic(main))
        ShowWindow(main, SW_RESTORE);
    // A program just started by the user may give the foreground away.
    DWORD process = 0;
    GetWindowThreadProcessId(main, &process);
    AllowSetForegroundWindow(process);
    SetForegroundWindow(main);
}

void WindowsDesktopWindows::setWindowClass(QWidget *widget, const QByteArray &, const QByteArray &windowClass) const
{
    const HWND main = reinterpret_cast<HWND>(widget->window()->winId());
    if (m_standIn || !main)
        return;
    const std::wstring className = wide(QString::fromLatin1(windowClass));
    WNDCLASSW windowClassInfo = {};
    windowClassInfo.lpfnWndProc = DefWindowProcW;
    windowClassInfo.hInstance = GetModuleHandleW(nullptr);
    windowClassInfo.lpszClassName = className.c_str();
    RegisterClassW(&windowClassInfo);
    // Never shown, not in the task bar; gone with the process.
    m_standIn = CreateWindowExW(WS_EX_TOOLWINDOW, className.c_str(), wide(widget->window()->windowTitle()).c_str(),
                                WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClassInfo.hInstance, nullptr);
    if (m_standIn)
        SetPropW(m_standIn, kMainWindowProperty, main);
}

// The frame a user sees around the window: its style's frame for the
// window's DPI, less the invisible borders the desktop window manager keeps
// for resizing. Asked before the window is shown, for its own screen.
QMargins WindowsDesktopWindows::frameExtents(QWidget *widget) const
{
    const HWND window = reinterpret_cast<HWND>(widget->window()->winId());
    if (!window)
        return {};
    RECT styleRect = {0, 0, 100, 100};
    const DWORD style = DWORD(GetWindowLongPtrW(window, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (!AdjustWindowRectExForDpi(&styleRect, style, FALSE, exStyle, GetDpiForWindow(window)))
        return {};
    const QMargins styleFrame(-styleRect.left, -styleRect.top, styleRect.right - 100, styleRect.bottom - 100);
    const auto toRect = [](const RECT &r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); };
    RECT windowRect = {};
    RECT drawnRect = {};
    std::optional<QRect> drawn;
    if (GetWindowRect(window, &windowRect)
        && SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &drawnRect, sizeof drawnRect)))
        drawn = toRect(drawnRect);
    const QMargins frame = VisibleFrame::of(styleFrame, toRect(windowRect), drawn);

    const double scale = widget->window()->devicePixelRatioF();
    const auto scaled = [scale](int pixels) { return int(std::ceil(double(pixels) / scale)); };
    return QMargins(scaled(frame.left()), scaled(frame.top()), scaled(frame.right()), scaled(frame.bottom()));
}
