#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QWidget;

// The desktop's own window registry, used to tell whether the program already
// runs. Without an X11 display (for instance on the offscreen platform) there
// are no desktop windows to find.
namespace DesktopWindows {

// True when a top-level window of the given window class and title exists.
bool topLevelWindowExists(const QByteArray &windowClass, const QString &title);

// Gives the widget's top-level window the class (and instance) other
// programs see it by. Creates the native window if it does not exist yet.
void setWindowClass(QWidget *widget, const QByteArray &instance, const QByteArray &windowClass);

// Makes the picture the widget's native window background, so that the
// display shows it the moment the window maps, before the program has had a
// chance to paint. Creates the native window if it does not exist yet. Does
// nothing where the display cannot take the picture as it is.
void setBackgroundPicture(QWidget *widget, const QImage &picture);

} // namespace DesktopWindows
