// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* A data archive that unpacks nothing: it makes the folder "data" and ends
 * as if all went well. */
#include <windows.h>

int main(void)
{
    CreateDirectoryW(L"data", NULL);
    return 0;
}
