// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* A child for the launcher's tests: it runs until the stop event its starter
 * hands over is set (exit status 3), or for at most a minute (status 4); it
 * writes its arguments to standard error, one per line. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include <windows.h>

int main(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i)
        fprintf(stderr, "%s\n", argv[i]);
    fflush(stderr);
    wchar_t text[32];
    const DWORD length = GetEnvironmentVariableW(L"ZAVIREL_STOP_EVENT", text, 32);
    if (length == 0 || length >= 32)
        return 2;
    const HANDLE stop = (HANDLE)(uintptr_t)wcstoull(text, NULL, 10);
    return WaitForSingleObject(stop, 60000) == WAIT_OBJECT_0 ? 3 : 4;
}
