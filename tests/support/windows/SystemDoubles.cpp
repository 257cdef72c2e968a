// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SystemDoubles.h"

#include "FileSystem.h"
#include "ForwardingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWinEventNotifier>

#include <atomic>

// Windows declares a function OpenFile, which hides the class of that name
// wherever <windows.h> is included: it goes by this name here.
using ReadableFile = OpenFile;

#include <windows.h>
#include <tlhelp32.h>

namespace {

enum EndingId { kSessionEnd = 1, kConsoleInterrupt = 2 };

// The console's control events reach every process attached to the console:
// the test takes one of its own, so that its Ctrl+C reaches no one else (the
// test runner, say). Standard handles stay where they were. The console's
// host starts in the system's folder, not in a test's, which it would keep
// from being removed while it runs.
void ownConsole()
{
    static bool owned = false;
    if (owned)
        return;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const QString current = QDir::currentPath();
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !SetCurrentDirectoryW(system))
        qFatal("cannot change to the system's folder");
    FreeConsole();
    const bool allocated = AllocConsole();
    QDir::setCurrent(current);
    if (!allocated)
        qFatal("cannot make a console of the test's own (error %lu)", GetLastError());
    SetStdHandle(STD_INPUT_HANDLE, input);
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, error);
    owned = true;
}

// The window of this process on which the platform hears the session end.
HWND sessionWatchWindow()
{
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, L"ZavirelSessionWatch", nullptr))) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId())
            return window;
    }
    qFatal("no window of this process hears the session end");
}

// Starts the held unpacking (tests/windows/held_unpacking.c) in place of the
// archive, and asks the program to end once it says the pictures are out. The
// end is asked for on the UI thread, in the loop that waits for the
// unpacking, as the system's messages come.
class HeldUnpacking final : public ForwardingLauncher
{
public:
    HeldUnpacking(ProcessLauncher &real, int ending)
        : ForwardingLauncher(real)
        , m_ending(ending)
    {
        static std::atomic<int> made{0};
        m_eventName = QStringLiteral("Local\\zavirel-held-%1-%2").arg(GetCurrentProcessId()).arg(++made);
        m_event = CreateEventW(nullptr, FALSE, FALSE, reinterpret_cast<const wchar_t *>(m_eventName.utf16()));
        if (!m_event)
            qFatal("cannot make the held unpacking's event");
        m_notifier = std::make_unique<QWinEventNotifier>(m_event);
        QObject::connect(m_notifier.get(), &QWinEventNotifier::activated, m_notifier.get(), [this] {
            m_notifier->setEnabled(false);
            SystemDoubles::raise(m_ending);
        });
    }
    ~HeldUnpacking() override
    {
        m_notifier.reset();
        CloseHandle(m_event);
    }
    HeldUnpacking(const HeldUnpacking &) = delete;
    HeldUnpacking &operator=(const HeldUnpacking &) = delete;

    qint64 start(const ProgramImage *, const ReadableFile &, const QByteArray &name,
                 const QList<QByteArray> &arguments) override
    {
        const std::unique_ptr<ReadableFile> held
            = FileSystem::system()->openForReading(QStringLiteral(ZAVIREL_HELD_UNPACKING));
        if (!held)
            qFatal("cannot open the held unpacking");
        SetEnvironmentVariableW(L"ZAVIREL_HELD_EVENT", reinterpret_cast<const wchar_t *>(m_eventName.utf16()));
        const qint64 pid = m_real.start(nullptr, *held, name, arguments);
        SetEnvironmentVariableW(L"ZAVIREL_HELD_EVENT", nullptr);
        return pid;
    }

private:
    const int m_ending;
    QString m_eventName;
    HANDLE m_event = nullptr;
    std::unique_ptr<QWinEventNotifier> m_notifier;
};

QByteArray withWholeRecords(QByteArray bytes)
{
    bytes.append(QByteArray((512 - bytes.size() % 512) % 512, '\0'));
    return bytes;
}

QByteArray programBytes(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return file.readAll();
}

} // namespace

namespace SystemDoubles {

// A closed console, a logoff or a shutdown ask as the session's end does,
// with no way for a test to send them; Ctrl+Break as Ctrl+C does, which
// Wine sends to a console's processes and Ctrl+Break not.
QList<Ending> endings()
{
    return {{"the session's end", kSessionEnd, true}, {"Ctrl+C", kConsoleInterrupt, false}};
}

void raise(int ending)
{
    if (ending == kSessionEnd) {
        // As the system ends a session: asked first, then told.
        const HWND window = sessionWatchWindow();
        SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    } else if (ending == kConsoleInterrupt) {
        ownConsole();
        if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0))
            qFatal("cannot send Ctrl+C (error %lu)", GetLastError());
    } else {
        qFatal("no such ending: %d", ending);
    }
}

std::unique_ptr<ProcessLauncher> heldUnpacking(ProcessLauncher &real, int ending)
{
    return std::make_unique<HeldUnpacking>(real, ending);
}

std::unique_ptr<ProcessLauncher> stoppedUnpacking(ProcessLauncher &, bool, int, QString &whyNot)
{
    whyNot = QStringLiteral("Windows stops no process as SIGSTOP does");
    return nullptr;
}

// Small programs of the tests' own (tests/windows), and a file that is no
// program at all.
QByteArray craftedArchive(const QString &what)
{
    if (what == QLatin1String("unpacks-nothing"))
        return withWholeRecords(programBytes(ZAVIREL_UNPACKS_NOTHING));
    if (what == QLatin1String("hangs"))
        return withWholeRecords(programBytes(ZAVIREL_HANGS));
    if (what == QLatin1String("complains"))
        return withWholeRecords(programBytes(ZAVIREL_COMPLAINS));
    if (what == QLatin1String("cannot-start"))
        return withWholeRecords("not a program\r\n");
    qFatal("no such crafted archive: %s", qPrintable(what));
}

// The system's own text for a file that is no program, with the file's name
// where it names it.
QByteArray cannotStartReason()
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_BAD_EXE_FORMAT, 0, reinterpret_cast<wchar_t *>(&buffer), 0,
                                        nullptr);
    QString text = QString::fromWCharArray(buffer, length);
    LocalFree(buffer);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1String("%1"), QLatin1String("Data.exe")).toLocal8Bit();
}

// The program answers every file in the user's folders as the user's own
// there.
bool share(const QString &, const QString &, QString &whyNot)
{
    whyNot = QStringLiteral("Zavirel asks no owner of a file on Windows");
    return false;
}

// Named pipes live in a namespace of their own, never in a folder.
bool makePipe(const QString &, QString &whyNot)
{
    whyNot = QStringLiteral("Windows puts no pipe in a folder");
    return false;
}

// Wine 8's CreateSymbolicLinkW says it made the link and makes nothing: the
// row is left out where no link is there afterwards.
bool makeLink(const QString &target, const QString &path, QString &whyNot)
{
    const std::wstring link = path.toStdWString();
    CreateSymbolicLinkW(link.c_str(), target.toStdWString().c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    whyNot = QStringLiteral("the system made no symbolic link");
    return false;
}

bool removeExecuteBit(const QString &, QString &whyNot)
{
    whyNot = QStringLiteral("a file on Windows has no execute bit: its name makes it a program");
    return false;
}

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// The attributes a user may set: read-only, hidden, system.
int fileMode(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(path.toStdWString().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES
        || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
        return -1;
    return int(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

// Running ones only: an ended process is not listed, its handle closed or
// not. What the system starts for the process runs from the system's folder,
// where no unpacker does: the host of the test's own console, and under Wine
// the desktop and the session's set-up, whichever process needs them first.
bool noChildLeft()
{
    wchar_t system[MAX_PATH];
    const UINT systemLength = GetSystemDirectoryW(system, MAX_PATH);
    if (systemLength == 0 || systemLength >= MAX_PATH)
        return false;
    const auto fromSystemFolder = [&](DWORD id) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!process)
            return false;
        wchar_t image[MAX_PATH];
        DWORD length = MAX_PATH;
        const bool named = QueryFullProcessImageNameW(process, 0, image, &length);
        CloseHandle(process);
        return named && length > systemLength && _wcsnicmp(image, system, systemLength) == 0
            && image[systemLength] == L'\\' && !wcschr(image + systemLength + 1, L'\\');
    };
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool none = true;
    for (bool more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == GetCurrentProcessId() && !fromSystemFolder(entry.th32ProcessID))
            none = false;
    }
    CloseHandle(snapshot);
    return none;
}

} // namespace SystemDoubles
