// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QStringList>

// The end of what a process wrote to its standard error: the last few
// kilobytes, as whole lines, however much it writes.
class ErrorTail
{
public:
    static constexpr qsizetype kKeptBytes = 4096;
    static constexpr qsizetype kKeptLines = 20;

    void append(const char *data, qsizetype size);

    // The lines kept, the last one even when it has no end of line yet.
    QStringList lines() const;

private:
    QByteArray m_bytes;
    bool m_cut = false; // the first line kept lost its start
};
