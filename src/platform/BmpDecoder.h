#pragma once

#include <QImage>

#include <cstddef>

// Decodes 8-bit palette BMPs, plain or run-length encoded (BI_RLE8), straight
// into an indexed image whose buffer is reused from one call to the next.
// Returns false for anything else or for a damaged file; `image` is then
// unspecified. Other kinds of BMP are left to Qt's own reader.
namespace BmpDecoder {

enum class Result { Decoded, Unsupported, Damaged };

Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image);

} // namespace BmpDecoder
