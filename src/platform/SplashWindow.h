#pragma once

#include <QWidget>

class PictureBox;

// A frameless window above all others that shows a picture centred on the
// screen, for the moment the data unpacks.
class SplashWindow : public QWidget
{
public:
    SplashWindow();

    // Loads the picture afresh and shows it; false when it cannot be read.
    bool showPicture(const QByteArray &path);

private:
    PictureBox *m_picture;
};
