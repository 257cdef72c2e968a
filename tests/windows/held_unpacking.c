// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* Started in place of the data archive: it has the real archive (Data.exe,
 * beside it) unpack into a folder aside, moves all but the completion mark
 * (ugol.ico) into "data", removes the rest, sets the event named in
 * ZAVIREL_HELD_EVENT (its starter then asks the program to end) and, still
 * running, waits for its stop event as the archive does (exit status 3), or
 * for at most half a minute (status 4). */
#include <stdint.h>
#include <stdlib.h>
#include <wchar.h>

#include <windows.h>

static HANDLE stop_event(void)
{
    wchar_t text[32];
    const DWORD length = GetEnvironmentVariableW(L"ZAVIREL_STOP_EVENT", text, 32);
    if (length == 0 || length >= 32)
        return NULL;
    /* Ours, not the archive's: it must not wait on a handle it does not have. */
    SetEnvironmentVariableW(L"ZAVIREL_STOP_EVENT", NULL);
    return (HANDLE)(uintptr_t)wcstoull(text, NULL, 10);
}

static int unpack_aside(void)
{
    wchar_t archive[MAX_PATH];
    const DWORD length = GetFullPathNameW(L"Data.exe", MAX_PATH, archive, NULL);
    if (length == 0 || length >= MAX_PATH || !CreateDirectoryW(L"aside", NULL))
        return 0;
    wchar_t commandLine[] = L"Data.exe -y";
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(archive, commandLine, NULL, NULL, FALSE, CREATE_NO_WINDOW, NULL, L"aside", &startup, &process))
        return 0;
    DWORD status = 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return status == 0;
}

static void move_all_but_the_mark(void)
{
    CreateDirectoryW(L"data", NULL);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(L"aside\\data\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        wchar_t from[MAX_PATH], to[MAX_PATH];
        swprintf(from, MAX_PATH, L"aside\\data\\%ls", found.cFileName);
        swprintf(to, MAX_PATH, L"data\\%ls", found.cFileName);
        if (_wcsicmp(found.cFileName, L"ugol.ico") == 0)
            DeleteFileW(from);
        else
            MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    RemoveDirectoryW(L"aside\\data");
    /* The archive worked in "aside": the system may hold it as that ended
     * process's folder a moment longer. */
    for (int tries = 0; !RemoveDirectoryW(L"aside") && tries < 500; ++tries)
        Sleep(10);
}

int main(void)
{
    const HANDLE stop = stop_event();
    if (!unpack_aside())
        return 1;
    move_all_but_the_mark();
    wchar_t name[128];
    const DWORD length = GetEnvironmentVariableW(L"ZAVIREL_HELD_EVENT", name, 128);
    const HANDLE held = length > 0 && length < 128 ? OpenEventW(EVENT_MODIFY_STATE, FALSE, name) : NULL;
    if (!held || !SetEvent(held))
        return 2;
    CloseHandle(held);
    return stop && WaitForSingleObject(stop, 30000) == WAIT_OBJECT_0 ? 3 : 4;
}
