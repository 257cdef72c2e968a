#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>

// Decodes 8-bit palette BMPs, plain or run-length encoded (BI_RLE8), straight
// into a 32-bit image ready to paint, reusing the image's buffer from one call
// to the next. Other kinds of BMP are left to Qt's own reader.
namespace BmpDecoder {

enum class Result { Decoded, Unsupported, Damaged };

// A picture wider or taller than `largest` is Damaged, found out before
// anything is allocated for it.
Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image, QSize largest);

} // namespace BmpDecoder
