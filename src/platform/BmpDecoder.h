#pragma once

#include <QImage>

#include <cstddef>

// Decodes 8-bit palette BMPs, plain or run-length encoded (BI_RLE8), straight
// into a 32-bit image ready to paint, reusing the image's buffer from one call
// to the next. Other kinds of BMP are left to Qt's own reader.
namespace BmpDecoder {

enum class Result { Decoded, Unsupported, Damaged };

Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image);

} // namespace BmpDecoder
