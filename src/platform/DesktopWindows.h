// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>

#include <memory>

class QImage;
class QWidget;

// The desktop's own window registry, used to tell whether the program already
// runs, and what it knows of our windows beyond what Qt tells it. Without a
// display of that kind (for instance on the offscreen platform) there are no
// desktop windows to find and nothing to tell.
class DesktopWindows
{
public:
    virtual ~DesktopWindows() = default;

    // The windows of the desktop the program runs on.
    static std::unique_ptr<DesktopWindows> system();

    // Takes the display's one place for a running copy, for as long as this
    // process lives: true when it is ours now, false when another process
    // holds it. Two processes that ask at the same instant cannot both get it.
    // True where the display keeps no such place.
    virtual bool claimSingleInstance() = 0;

    // True when a top-level window of the given window class and title exists.
    virtual bool topLevelWindowExists(const QByteArray &windowClass, const QString &title) const = 0;

    // Brings that window forward as its task-bar entry would: restored if
    // minimised, raised and given the keyboard. Nothing when there is none.
    virtual void bringForward(const QByteArray &windowClass, const QString &title) const = 0;

    // Gives the widget's top-level window the class (and instance) other
    // programs see it by. Creates the native window if it does not exist yet.
    virtual void setWindowClass(QWidget *widget, const QByteArray &instance, const QByteArray &windowClass) const = 0;

    // From now on every top-level window the program shows, a box as much as
    // the main window, carries that class: the desktop groups a program's
    // windows, and finds its icon and menu entry, by it.
    virtual void setProgramWindowClass(const QByteArray &instance, const QByteArray &windowClass) = 0;

    // The frame the window manager will draw around the widget's top-level
    // window (in the widget's pixels, rounded up), asked for before the window
    // is first shown. None without a window manager that answers such a
    // request.
    virtual QMargins frameExtents(QWidget *widget) const = 0;

    // Makes the picture the widget's native window background, so that the
    // display shows it the moment the window maps, before the program has had
    // a chance to paint. Creates the native window if it does not exist yet.
    // Does nothing where the display cannot take the picture as it is.
    virtual void setBackgroundPicture(QWidget *widget, const QImage &picture) const = 0;
};
