// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Main.h"

#include "Announcer.h"
#include "HelpWindow.h"
#include "PeriodReadout.h"
#include "Version.h"

#include "ui_TfrmMain.h"

#include <QMessageBox>
#include <QSlider>

// What the window offers a class beyond the swing: the record of periods,
// the swing's own period, the help and About.

void TfrmMain::wireClassroom()
{
    m_periods = new PeriodReadout(m_ui->edtPeriod, m_ui->trbSpeed, this);
    connect(m_ui->itmClearRecord, &QAction::triggered, this, &TfrmMain::itmClearRecordClick);
    // The speed's description tells the period it sets, whoever moves it.
    connect(m_ui->trbSpeed, &QSlider::valueChanged, this, [this] {
        if (const Slider *slider = sliderOf(m_ui->trbSpeed))
            describeSlider(*slider);
    });
    connect(m_ui->itmHelpContents, &QAction::triggered, this, &TfrmMain::itmHelpClick);
    connect(m_ui->itmAbout, &QAction::triggered, this, &TfrmMain::itmAboutClick);
}

void TfrmMain::itmClearRecordClick()
{
    m_periods->clear();
    m_announcer->say(Announcer::Counter, tr("Record of periods cleared"));
}

void TfrmMain::itmHelpClick()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TfrmMain::itmAboutClick()
{
    auto *box = new QMessageBox(QMessageBox::Information, tr("About Zavirel"), aboutText(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString TfrmMain::aboutText()
{
    //: %1 is the version, %2 the version of Qt the program runs on.
    return tr("Zavirel %1\nA damped pendulum, drawn frame by frame.\nLicence: MIT\nQt %2")
        .arg(QStringLiteral(ZAVIREL_VERSION), QString::fromLatin1(qVersion()));
}

const PeriodRecord &TfrmMain::periodRecord() const
{
    return m_periods->record();
}
