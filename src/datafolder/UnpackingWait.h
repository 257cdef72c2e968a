// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ProcessLauncher.h"
#include "Services.h"

#include <QtGlobal>

class QEventLoop;

// The wait for a started unpacker, with the splash up once its picture is
// out; and, when the program is to end meanwhile, the unpacker's stop.
class UnpackingWait
{
public:
    UnpackingWait(const Services &services, qint64 unpacker);
    UnpackingWait(const UnpackingWait &) = delete;
    UnpackingWait &operator=(const UnpackingWait &) = delete;

    // Returns once the last file is unpacked, the unpacker has ended (or
    // never started), or the time for it is up; at once once stop() has run.
    // An unpacker still running then is stopped, as by stop(). When the
    // unpacking failed, why is told: the unpacker's own last lines, or the
    // program's account of how it ended.
    void run();

    // Ends the wait, if one is under way, and the unpacker, if it still runs:
    // nothing more is written into "data" once this returns.
    void stop();

private:
    // True when the time for the unpacking ran out.
    bool wait();
    void tellWhyFailed(bool timedOut, const ProcessLauncher::Ending &ending);

    const Services &m_services;
    const qint64 m_unpacker;
    bool m_stopped = false;
    QEventLoop *m_loop = nullptr; // while waiting
};
