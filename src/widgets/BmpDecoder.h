// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <cstddef>

// Decodes 8-bit palette BMPs, plain or run-length encoded (BI_RLE8), straight
// into a 32-bit image ready to paint, reusing the image's buffer from one call
// to the next. Other kinds of BMP are left to Qt's own reader.
namespace BmpDecoder {

enum class Result { Decoded, Unsupported, Damaged };

using Palette = std::array<QRgb, 256>;

// Where the parts of an 8-bit BMP lie, read from its headers.
struct Layout
{
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    bool runLengthEncoded = false;
    std::size_t paletteStart = 0; // the palette: `colours` entries of four bytes
    std::size_t colours = 0;
    std::size_t pixelOffset = 0;
};

// Checks the headers: Decoded when the file is an 8-bit BMP whose every part
// lies inside the `size` bytes and which is no wider or taller than `largest`.
Result readLayout(const unsigned char *data, std::size_t size, QSize largest, Layout &layout);

// The colours of the palette; indices past it are black rather than whatever
// lies beyond it.
Palette readPalette(const unsigned char *data, const Layout &layout);

// Writes `count` pixels of one colour.
void fillPixels(QRgb *out, int count, QRgb colour);

// A picture wider or taller than `largest` is Damaged, found out before
// anything is allocated for it.
Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image, QSize largest);

// For a BMP of any other kind, before Qt's reader sees it: true when its
// headers, palette and colour masks lie inside the `size` bytes and its pixel
// data starts after them and inside the file; plain rows must all be there
// (the last one may lack its padding). Qt's reader paints what is missing
// black; a file that does not hold its picture is damaged instead.
bool withinBounds(const unsigned char *data, std::size_t size);

} // namespace BmpDecoder
