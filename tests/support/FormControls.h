// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PictureBox.h"
#include "ReadoutBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

// The window's controls, found by the names the layout gives them, for a
// test to work them and read them as a user does. A control that is not
// there ends the test run.
struct FormControls
{
    explicit FormControls(const QWidget &window);

    QSlider *trbUgol;
    QSlider *trbSpeed;
    QSlider *trbFPS;
    QSlider *trbTormKoeff;
    QCheckBox *chbAutoFPS;
    QCheckBox *chbTormoza;
    PictureBox *imgBackGround;
    PictureBox *imgTormKoeff;
    ReadoutBox *edtNastUgol;
    ReadoutBox *edtPeriod;
    QPushButton *btnPlayStop;
    QPushButton *btnExit;
    QLabel *lblHelp1;
    QLabel *lblHelp2;
    QLabel *lblHelp3;
    QLabel *lblHelp4;
    QLabel *lblHelp5;
    QMenuBar *menTop;
    QMenu *itmFile;
    QMenu *itmMove;
    QMenu *itmPeriod;
    QMenu *itmHelp;
    QAction *itmStart;
    QAction *itmStartCounter;
};
