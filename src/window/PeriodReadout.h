// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PeriodRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QSlider;
class QWidget;

// The period box's account of the periods counted in this run: the box still
// shows the last one; its tooltip and what a screen reader reads with it give
// the latest periods, their mean and spread, and the swing's own period at
// the speed set now, against which the mean is measured.
class PeriodReadout : public QObject
{
    Q_OBJECT

public:
    PeriodReadout(QWidget *box, QSlider *speed, QObject *parent);

    // A period counted: joins the record. Returns what a screen reader hears
    // after the period itself: from the second period on, the mean.
    QString counted(double seconds);
    void clear();
    const PeriodRecord &record() const { return m_record; }

    // The swing's own period at that speed, as a sentence.
    static QString ownPeriodSentence(int speed);

private:
    QStringList lines() const;
    void describe();

    QWidget *m_box;
    QSlider *m_speed;
    PeriodRecord m_record;
};
