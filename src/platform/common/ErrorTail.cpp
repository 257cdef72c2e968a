// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ErrorTail.h"

void ErrorTail::append(const char *data, qsizetype size)
{
    m_bytes.append(data, size);
    // Drops the oldest bytes: 4000 kept plus 200 new makes 4200, so the first 104 go.
    if (m_bytes.size() > kKeptBytes) {
        m_bytes.remove(0, m_bytes.size() - kKeptBytes);
        m_cut = true;
    }
}

QStringList ErrorTail::lines() const
{
    QList<QByteArray> parts = m_bytes.split('\n');
    // After a cut the first part may begin mid-line, so it is left out.
    if (m_cut && !parts.isEmpty())
        parts.removeFirst();
    QStringList lines;
    for (const QByteArray &part : parts) {
        QByteArray line = part;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromLocal8Bit(line));
    }
    // Of 25 lines, the first 5 go and the latest 20 stay.
    if (lines.size() > kKeptLines)
        lines.remove(0, lines.size() - kKeptLines);
    return lines;
}
