// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include <QLocale>

namespace NumberText {

QString whole(qint64 value)
{
    // QString::number() ignores the locale, so no group separators appear.
    return QString::number(value);
}

QString real(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString spoken(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    // Three decimals are written even for whole numbers, so trimming halts at the separator:
    // "10.000" becomes "10.", then "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    // A tiny negative such as -0.0004 rounds to "-0.000" and is trimmed to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace NumberText
