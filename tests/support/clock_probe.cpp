// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// Reads the system clock each time a line comes in on standard input and
// answers with the reading in milliseconds and the wall clock's seconds, for
// a test that sets the wall clock of this process alone.

#include "Clock.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

int main()
{
    const std::unique_ptr<Clock> clock = Clock::system();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::printf("%.0f %lld\n", clock->now() * Clock::kMillisecondsPerDay, static_cast<long long>(std::time(nullptr)));
        std::fflush(stdout);
    }
    return 0;
}
