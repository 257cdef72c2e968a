// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SplashWindow.h"

#include "DesktopWindows.h"

#include <QGuiApplication>
#include <QScreen>

// Puts one picture in a window of its own, centred on the primary screen. showPicture() loads it
// into the PictureBox child, fits box and window to it, gives its device-pixel image to the
// desktop as background, and shows the window last.
SplashWindow::SplashWindow(const DesktopWindows &desktop, PictureBox::DoubleSizeName doubleSizeName)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_desktop(desktop)
    , m_picture(new PictureBox(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_picture->setDoubleSizeName(doubleSizeName);
}

bool SplashWindow::showPicture(const FileSystem &files, const QString &name)
{
    if (!m_picture->load(files, name))
        return false;
    const QSize size = m_picture->pictureSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_picture->resize(size);
    // The screen's origin is added because the primary screen need not start at 0,0: 400 pixels on
    // a 1920 wide screen start 760 from its left edge.
    setGeometry(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2,
                size.width(), size.height());
    m_desktop.setBackgroundPicture(this, m_picture->deviceImage());
    show();
    return true;
}
