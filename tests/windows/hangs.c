// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* A data archive that does not finish in time: it unpacks nothing and ends a
 * second later, whatever it is asked meanwhile. */
#include <windows.h>

int main(void)
{
    Sleep(1000);
    return 0;
}
