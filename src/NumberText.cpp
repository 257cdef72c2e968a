/*
 * Formats integers independently of the locale and reals with its decimal separator.
 */
#include "NumberText.h"

#include <QLocale>

namespace NumberText {

QString whole(qint64 value)
{
    return QString::number(value);
}

QString real(double value)
{
    QLocale locale;
    // Otherwise 1234.5 could read "1,234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace NumberText
