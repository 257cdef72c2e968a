// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FormControls.h"

namespace {

// Searches all the window's descendants for an object with both this name and type T, so a control
// whose name is right but whose type differs counts as not found. T needs Q_OBJECT, for
// findChild() and for the class name in the message. The window is const but the pointer returned
// is not, so a test can work the control.
template<typename T>
T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the window has no %s called %s", T::staticMetaObject.className(), name);
    return found;
}

} // namespace

// Looks each control up once, so the window must have built them all by now. The window keeps
// ownership: the pointers are good only while it lives.
FormControls::FormControls(const QWidget &window)
    : trbUgol(control<QSlider>(window, "trbUgol"))
    , trbSpeed(control<QSlider>(window, "trbSpeed"))
    , trbFPS(control<QSlider>(window, "trbFPS"))
    , trbTormKoeff(control<QSlider>(window, "trbTormKoeff"))
    , chbAutoFPS(control<QCheckBox>(window, "chbAutoFPS"))
    , chbTormoza(control<QCheckBox>(window, "chbTormoza"))
    , imgBackGround(control<PictureBox>(window, "imgBackGround"))
    , imgTormKoeff(control<PictureBox>(window, "imgTormKoeff"))
    , edtNastUgol(control<ReadoutBox>(window, "edtNastUgol"))
    , edtPeriod(control<ReadoutBox>(window, "edtPeriod"))
    , btnPlayStop(control<QPushButton>(window, "btnPlayStop"))
    , btnExit(control<QPushButton>(window, "btnExit"))
    , lblHelp1(control<QLabel>(window, "lblHelp1"))
    , lblHelp2(control<QLabel>(window, "lblHelp2"))
    , lblHelp3(control<QLabel>(window, "lblHelp3"))
    , lblHelp4(control<QLabel>(window, "lblHelp4"))
    , lblHelp5(control<QLabel>(window, "lblHelp5"))
    , menTop(control<QMenuBar>(window, "menTop"))
    , itmFile(control<QMenu>(window, "itmFile"))
    , itmMove(control<QMenu>(window, "itmMove"))
    , itmPeriod(control<QMenu>(window, "itmPeriod"))
    , itmHelp(control<QMenu>(window, "itmHelp"))
    , itmStart(control<QAction>(window, "itmStart"))
    , itmStartCounter(control<QAction>(window, "itmStartCounter"))
{
}
