#pragma once

#include <QImage>

// The card shown centred on the screen while the data unpacks.
QImage paintSplashPicture();
