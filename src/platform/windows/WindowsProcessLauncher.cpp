// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ErrorTail.h"
#include "FailureReason.h"
#include "FileSystem.h"
#include "ProcessLauncher.h"
#include "WideNames.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>
#include <QWinEventNotifier>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

// Windows declares a function OpenFile, which hides the class of that name
// wherever <windows.h> is included: it goes by this name here.
using ReadableFile = OpenFile;

#include <windows.h>

namespace {

// The started program looks for this variable: the handle of an event that
// asks it to stop, between two files, as a signal does on other systems.
constexpr wchar_t kStopEventVariable[] = L"ZAVIREL_STOP_EVENT";

class HandleEndWatch final : public ProcessEndWatch
{
public:
    explicit HandleEndWatch(HANDLE process)
        : m_process(process)
        , m_notifier(std::make_unique<QWinEventNotifier>(process))
    {
        connect(m_notifier.get(), &QWinEventNotifier::activated, this, &ProcessEndWatch::ended);
    }
    ~HandleEndWatch() override
    {
        m_notifier.reset();
        CloseHandle(m_process);
    }
    HandleEndWatch(const HandleEndWatch &) = delete;
    HandleEndWatch &operator=(const HandleEndWatch &) = delete;

private:
    HANDLE m_process;
    std::unique_ptr<QWinEventNotifier> m_notifier;
};

// The read end of a started process's standard error, read by a thread of
// its own: what comes is copied to ours at once and its end kept. The thread
// ends at the pipe's end, when every writer is gone.
class ErrorPipe
{
public:
    // Starts reading; false when no thread could be had (the pipe is then closed).
    static bool startReading(const std::shared_ptr<ErrorPipe> &pipe)
    {
        auto *held = new std::shared_ptr<ErrorPipe>(pipe);
        const HANDLE thread = CreateThread(nullptr, 0, &ErrorPipe::readAll, held, 0, nullptr);
        if (!thread) {
            delete held;
            CloseHandle(pipe->m_read);
            return false;
        }
        CloseHandle(thread);
        return true;
    }

    explicit ErrorPipe(HANDLE read)
        : m_read(read)
    {
    }

    // The lines kept; once the process has ended, what it wrote is waited
    // for a moment, until its pipe ends.
    QStringList lines(bool ended)
    {
        QMutexLocker locker(&m_mutex);
        const QDeadlineTimer deadline(1000);
        while (ended && !m_done && m_changed.wait(&m_mutex, deadline)) {
        }
        return m_tail.lines();
    }

private:
    static DWORD WINAPI readAll(void *argument)
    {
        const std::unique_ptr<std::shared_ptr<ErrorPipe>> held(static_cast<std::shared_ptr<ErrorPipe> *>(argument));
        ErrorPipe &pipe = **held;
        char block[4096];
        DWORD size = 0;
        while (ReadFile(pipe.m_read, block, sizeof block, &size, nullptr) && size > 0) {
            DWORD written = 0;
            const HANDLE ours = GetStdHandle(STD_ERROR_HANDLE);
            if (ours && ours != INVALID_HANDLE_VALUE)
                WriteFile(ours, block, size, &written, nullptr);
            const QMutexLocker locker(&pipe.m_mutex);
            pipe.m_tail.append(block, qsizetype(size));
        }
        CloseHandle(pipe.m_read);
        const QMutexLocker locker(&pipe.m_mutex);
        pipe.m_done = true;
        pipe.m_changed.wakeAll();
        return 0;
    }

    const HANDLE m_read;
    QMutex m_mutex;
    QWaitCondition m_changed;
    ErrorTail m_tail;
    bool m_done = false;
};

struct Started
{
    HANDLE process = nullptr;
    HANDLE stopEvent = nullptr;
};

std::wstring quoted(const std::wstring &argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

// The system's text for the error. Some name the file as "%1" ("%1 is not a
// valid Win32 application"): the name given fills it in, where the user
// would otherwise read "%1".
std::wstring errorText(DWORD error, const std::wstring &name)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(error);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    for (std::size_t at = text.find(L"%1"); at != std::wstring::npos; at = text.find(L"%1", at + name.size()))
        text.replace(at, 2, name);
    return text;
}

// Windows runs no program from memory. What it offers instead: the checked
// file is held open by a handle that shares neither writing nor deleting, so
// until it is started nothing can change it, rename it or put another file
// under its name; it is started by the name the system gives that very
// handle.
class WindowsProcessLauncher final : public ProcessLauncher
{
public:
    ~WindowsProcessLauncher() override;

    std::unique_ptr<ProgramImage> newImage(const QByteArray &) override { return nullptr; }
    qint64 start(const ProgramImage *image, const ReadableFile &file, const QByteArray &name,
                 const QList<QByteArray> &arguments) override;
    bool hasEnded(qint64 pid) override;
    std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) override;
    Ending ending(qint64 pid) override;
    QStringList lastErrors(qint64 pid) override;
    void stop(qint64 pid, int graceMs) override;

private:
    void collect(qint64 pid);

    std::map<qint64, Started> m_started;
    std::map<qint64, std::shared_ptr<ErrorPipe>> m_errors;
    std::map<qint64, Ending> m_endings;
};

// The file's path as the system names the open handle, without the prefix
// for long paths when it is short enough to do without.
std::wstring pathOf(HANDLE file)
{
    const DWORD length = GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0)
        return {};
    std::wstring path(length, L'\0');
    const DWORD written = GetFinalPathNameByHandleW(file, path.data(), length, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (written == 0 || written >= length)
        return {};
    path.resize(written);
    if (path.size() < MAX_PATH + 4 && path.starts_with(L"\\\\?\\") && !path.starts_with(L"\\\\?\\UNC\\"))
        path.erase(0, 4);
    return path;
}

// Standard input and output from NUL, standard error ours (or NUL when we
// have none), all inheritable for the child alone.
HANDLE inheritable(HANDLE handle)
{
    HANDLE copy = nullptr;
    if (!handle || handle == INVALID_HANDLE_VALUE
        || !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

HANDLE openNul(DWORD access)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const HANDLE nul = CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    return nul == INVALID_HANDLE_VALUE ? nullptr : nul;
}

} // namespace

std::unique_ptr<ProcessLauncher> ProcessLauncher::system()
{
    return std::make_unique<WindowsProcessLauncher>();
}

WindowsProcessLauncher::~WindowsProcessLauncher()
{
    for (auto &[pid, started] : m_started) {
        CloseHandle(started.process);
        CloseHandle(started.stopEvent);
    }
}

qint64 WindowsProcessLauncher::start(const ProgramImage *, const ReadableFile &file, const QByteArray &name,
                                     const QList<QByteArray> &arguments)
{
    const std::wstring path = pathOf(LongToHandle(file.nativeHandle()));
    if (path.empty()) {
        FailureReason::tell("cannot start %s: its file has no name the system can tell", name.constData());
        return -1;
    }
    const std::wstring wideName = WideNames::wide(QString::fromLocal8Bit(name));
    std::wstring commandLine = quoted(wideName);
    for (const QByteArray &argument : arguments)
        commandLine += L' ' + quoted(WideNames::wide(QString::fromLocal8Bit(argument)));

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    Started started;
    started.stopEvent = CreateEventW(&inherit, TRUE, FALSE, nullptr);
    HANDLE input = openNul(GENERIC_READ);
    HANDLE output = openNul(GENERIC_WRITE);
    // Its standard error a pipe to us, read by a thread of ours; where none
    // can be made it writes to ours directly.
    HANDLE errorRead = nullptr;
    HANDLE error = nullptr;
    if (!CreatePipe(&errorRead, &error, &inherit, 0) || !SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0)) {
        if (errorRead)
            CloseHandle(errorRead);
        if (error)
            CloseHandle(error);
        errorRead = nullptr;
        error = inheritable(GetStdHandle(STD_ERROR_HANDLE));
    }
    if (!error)
        error = openNul(GENERIC_WRITE);

    // Only these handles go to the child, none of the others we hold.
    std::vector<HANDLE> handed;
    for (HANDLE handle : {input, output, error, started.stopEvent}) {
        if (handle)
            handed.push_back(handle);
    }
    SIZE_T attributesSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attributesSize);
    std::vector<unsigned char> attributesBuffer(attributesSize);
    auto *attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributesBuffer.data());
    bool ready = InitializeProcThreadAttributeList(attributes, 1, 0, &attributesSize)
                 && UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handed.data(),
                                              handed.size() * sizeof(HANDLE), nullptr, nullptr);

    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input;
    startup.StartupInfo.hStdOutput = output;
    startup.StartupInfo.hStdError = error;
    startup.lpAttributeList = attributes;

    // The variable is ours only for the moment of the start.
    const std::wstring eventText = std::to_wstring(reinterpret_cast<quintptr>(started.stopEvent));
    if (started.stopEvent)
        SetEnvironmentVariableW(kStopEventVariable, eventText.c_str());
    PROCESS_INFORMATION process = {};
    DWORD failure = ERROR_SUCCESS;
    // A process group of its own: a Ctrl+C at our console is not its to hear.
    if (!ready
        || !CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                           CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT
                               | CREATE_UNICODE_ENVIRONMENT,
                           nullptr, nullptr, &startup.StartupInfo, &process))
        failure = GetLastError();
    SetEnvironmentVariableW(kStopEventVariable, nullptr);
    if (ready)
        DeleteProcThreadAttributeList(attributes);
    for (HANDLE handle : {input, output, error}) {
        if (handle)
            CloseHandle(handle);
    }
    if (failure != ERROR_SUCCESS) {
        if (started.stopEvent)
            CloseHandle(started.stopEvent);
        if (errorRead)
            CloseHandle(errorRead);
        FailureReason::tell("cannot start %s: %ls", name.constData(), errorText(failure, wideName).c_str());
        return -1;
    }
    CloseHandle(process.hThread);
    started.process = process.hProcess;
    m_started[qint64(process.dwProcessId)] = started;
    if (errorRead) {
        auto pipe = std::make_shared<ErrorPipe>(errorRead);
        if (ErrorPipe::startReading(pipe))
            m_errors[qint64(process.dwProcessId)] = pipe;
    }
    return qint64(process.dwProcessId);
}

void WindowsProcessLauncher::collect(qint64 pid)
{
    const auto found = m_started.find(pid);
    if (found == m_started.end())
        return;
    DWORD code = 0;
    if (GetExitCodeProcess(found->second.process, &code) && code != STILL_ACTIVE)
        m_endings[pid] = Ending{true, false, int(code)};
    CloseHandle(found->second.process);
    if (found->second.stopEvent)
        CloseHandle(found->second.stopEvent);
    m_started.erase(found);
}

// The process handle keeps its id from being reused until it is closed.
bool WindowsProcessLauncher::hasEnded(qint64 pid)
{
    const auto found = m_started.find(pid);
    if (found == m_started.end())
        return true;
    if (WaitForSingleObject(found->second.process, 0) != WAIT_OBJECT_0)
        return false;
    collect(pid);
    return true;
}

std::unique_ptr<ProcessEndWatch> WindowsProcessLauncher::watchEnd(qint64 pid)
{
    const auto found = m_started.find(pid);
    HANDLE copy = nullptr;
    if (found == m_started.end()
        || !DuplicateHandle(GetCurrentProcess(), found->second.process, GetCurrentProcess(), &copy, SYNCHRONIZE,
                            FALSE, 0))
        return nullptr;
    return std::make_unique<HandleEndWatch>(copy);
}

ProcessLauncher::Ending WindowsProcessLauncher::ending(qint64 pid)
{
    const auto found = m_endings.find(pid);
    return found == m_endings.end() ? Ending{} : found->second;
}

QStringList WindowsProcessLauncher::lastErrors(qint64 pid)
{
    const auto found = m_errors.find(pid);
    return found == m_errors.end() ? QStringList() : found->second->lines(hasEnded(pid));
}

void WindowsProcessLauncher::stop(qint64 pid, int graceMs)
{
    const auto found = m_started.find(pid);
    if (found == m_started.end())
        return;
    const HANDLE process = found->second.process;
    if (found->second.stopEvent)
        SetEvent(found->second.stopEvent);
    if (WaitForSingleObject(process, DWORD(graceMs)) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
    }
    collect(pid);
}
