// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpDecoder.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

// Decodes a picture of an ICO file when it is a 32-bit bitmap with its own
// alpha (as the program's icons are), into a premultiplied 32-bit image.
// Other kinds of icon are left to Qt's own reader.
namespace IcoDecoder {

// The sizes of the pictures the file holds, in the order of its directory;
// empty when the directory is damaged.
std::vector<QSize> pictureSizes(const unsigned char *data, std::size_t size);

// Decodes picture `index` of the directory. A picture wider or taller than
// `largest` is Damaged.
BmpDecoder::Result decode32Bit(const unsigned char *data, std::size_t size, QImage &image, QSize largest,
                               int index = 0);

} // namespace IcoDecoder
