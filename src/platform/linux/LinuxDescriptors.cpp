// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Descriptors.h"

#include <cstdio>
#include <sys/resource.h>

namespace {

// A start with the window up and a screen reader listening holds at most 15
// at once (the X connection, the buses, the lock, the archive, the pipes to
// the unpacker, a picture being read); twice that leaves room. Below it the
// start failed somewhere within, and could not even show its report.
constexpr rlim_t kNeeded = 32;

} // namespace

namespace Descriptors {

bool ensureEnough()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return true; // cannot tell: let the start find out
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur >= kNeeded)
        return true;
    std::fprintf(stderr, "zavirel: at most %llu files may be open at once (ulimit -n); Zavirel needs %llu\n",
                 static_cast<unsigned long long>(limit.rlim_cur), static_cast<unsigned long long>(kNeeded));
    return false;
}

} // namespace Descriptors
