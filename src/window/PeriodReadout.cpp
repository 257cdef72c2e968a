// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PeriodReadout.h"

#include "Move.h"
#include "NumberText.h"

#include <QLocale>
#include <QSlider>
#include <QWidget>

#include <cmath>

PeriodReadout::PeriodReadout(QWidget *box, QSlider *speed, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_speed(speed)
{
    connect(m_speed, &QSlider::valueChanged, this, &PeriodReadout::describe);
    describe();
}

QString PeriodReadout::counted(double seconds)
{
    m_record.add(seconds);
    describe();
    if (m_record.count() < 2)
        return QString();
    //: Said after "Period 1.795 seconds" from the second period counted on; %1 is how many periods, %2 their mean in seconds.
    return tr(", mean of %1: %2 seconds")
        .arg(NumberText::whole(qint64(m_record.count())), NumberText::spoken(*m_record.mean()));
}

void PeriodReadout::clear()
{
    m_record.clear();
    describe();
}

QString PeriodReadout::ownPeriodSentence(int speed)
{
    const double own = TMove::ownPeriod(speed);
    if (!(own > 0))
        return tr("At speed %1 the pendulum does not swing.").arg(NumberText::whole(speed));
    //: %1 is the speed slider's position, %2 the period in seconds.
    return tr("The swing's own period at speed %1: %2 seconds.")
        .arg(NumberText::whole(speed), NumberText::spoken(own));
}

QStringList PeriodReadout::lines() const
{
    const int speed = m_speed->value();
    QStringList lines{ownPeriodSentence(speed)};
    if (m_record.isEmpty()) {
        lines << tr("No periods counted yet.");
        return lines;
    }
    QStringList periods;
    for (double period : m_record.periods())
        periods << NumberText::spoken(period);
    //: %1 is a list of periods in seconds, the latest last, separated by semicolons.
    lines << tr("Last periods (seconds): %1.").arg(periods.join(QStringLiteral("; ")));
    const QString mean = NumberText::spoken(*m_record.mean());
    if (const std::optional<double> deviation = m_record.standardDeviation()) {
        //: %1 is how many periods, %2 their mean, %3 their sample standard deviation, both in seconds.
        lines << tr("Mean of %1: %2 seconds; sample standard deviation: %3 seconds.")
                     .arg(NumberText::whole(qint64(m_record.count())), mean, NumberText::spoken(*deviation));
    } else {
        lines << tr("Mean of 1: %1 seconds.").arg(mean);
    }
    if (const std::optional<double> offset = m_record.meanOffsetPercent(TMove::ownPeriod(speed))) {
        const QString percent = QLocale().toString(std::abs(*offset), 'f', 1);
        if (percent == QLocale().toString(0.0, 'f', 1))
            lines << tr("The mean equals the swing's own period.");
        else if (*offset > 0)
            //: %1 is a percentage with one decimal.
            lines << tr("The mean is %1 % above the swing's own period.").arg(percent);
        else
            lines << tr("The mean is %1 % below the swing's own period.").arg(percent);
    }
    return lines;
}

void PeriodReadout::describe()
{
    const QStringList text = lines();
    m_box->setToolTip(text.join(QLatin1Char('\n')));
    m_box->setAccessibleDescription(text.join(QLatin1Char(' ')));
}
