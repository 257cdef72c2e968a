#pragma once

#include <QByteArray>
#include <QImage>

// Writes one picture as a Windows icon: a single 32-bit BGRA image with its
// AND mask, the layout every icon reader (Qt's "ico" plugin included) knows.
class IcoWriter
{
public:
    // `image` may be up to 256 x 256; its alpha channel is kept and pixels
    // that are fully transparent are also set in the mask. Returns an empty
    // array for a null or oversized image.
    static QByteArray encode(const QImage &image);
};
