// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PictureBox.h"

#include <QWidget>

class DesktopWindows;
class FileSystem;

// A frameless window above all others that shows a picture centred on the
// screen, for the moment the data unpacks.
class SplashWindow : public QWidget
{
public:
    SplashWindow(const DesktopWindows &desktop, PictureBox::DoubleSizeName doubleSizeName);

    // Reads and decodes the picture, once, and shows it. The picture is in
    // place before the window maps, so the window never shows blank. False
    // when the file cannot be read as a picture.
    bool showPicture(const FileSystem &files, const QString &name);

private:
    const DesktopWindows &m_desktop;
    PictureBox *m_picture;
};
