// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ProcessLauncher.h"

// A launcher that hands every call to another: a double derives from it and
// changes only what it is about (what start() runs, say).
class ForwardingLauncher : public ProcessLauncher
{
public:
    explicit ForwardingLauncher(ProcessLauncher &real)
        : m_real(real)
    {
    }

    std::unique_ptr<ProgramImage> newImage(const QByteArray &name) override { return m_real.newImage(name); }
    qint64 start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                 const QList<QByteArray> &arguments) override
    {
        return m_real.start(image, file, name, arguments);
    }
    bool hasEnded(qint64 pid) override { return m_real.hasEnded(pid); }
    std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) override { return m_real.watchEnd(pid); }
    Ending ending(qint64 pid) override { return m_real.ending(pid); }
    QStringList lastErrors(qint64 pid) override { return m_real.lastErrors(pid); }
    void stop(qint64 pid, int graceMs) override { m_real.stop(pid, graceMs); }

protected:
    ProcessLauncher &m_real;
};
