// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* A data archive that cannot unpack: it says why on its standard error, as
 * the archive says a full disk, and ends with a failure. */
#include <stdio.h>
#include <windows.h>

int main(void)
{
    CreateDirectoryW(L"data", NULL);
    fputs("Data.exe: cannot write data/Kadr0.bmp: No space left on device\n", stderr);
    return 1;
}
