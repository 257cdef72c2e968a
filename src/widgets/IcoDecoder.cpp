// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "IcoDecoder.h"
#include "LittleEndianReader.h"

#include <cstdint>

namespace {

using LittleEndian::u16;
using LittleEndian::u32;

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
// The shortest header accepted. A picture's bytes must hold at least this many, which covers the
// header fields read up to byte 19.
constexpr std::size_t kInfoSize = 40;

} // namespace

namespace IcoDecoder {

using BmpDecoder::Result;

std::vector<QSize> pictureSizes(const unsigned char *data, std::size_t size)
{
    if (size < kDirectorySize || u16(data) != 0 || u16(data + 2) != 1)
        return {};
    const std::size_t count = u16(data + 4);
    // Dividing what follows the directory avoids a product: 38 bytes leave 32, room for two
    // entries, so a count of 3 gives an empty list.
    if (count == 0 || (size - kDirectorySize) / kEntrySize < count)
        return {};
    std::vector<QSize> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char *entry = data + kDirectorySize + i * kEntrySize;
        // 0 stands for 256.
        sizes.emplace_back(entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]);
    }
    return sizes;
}

// Leaves `image` alone until the checks have passed. Unsupported tells the caller to try another
// reader, Damaged to give up.
Result decode32Bit(const unsigned char *data, std::size_t size, QImage &image, QSize largest, int index)
{
    // The directory, whole (as pictureSizes() reads it), and where the picture lies.
    if (size < kDirectorySize || u16(data) != 0 || u16(data + 2) != 1 || index < 0 || index >= u16(data + 4)
        || (size - kDirectorySize) / kEntrySize < u16(data + 4))
        return Result::Damaged;
    const unsigned char *entry = data + kDirectorySize + std::size_t(index) * kEntrySize;
    const std::uint32_t bytes = u32(entry + 8);
    const std::uint32_t offset = u32(entry + 12);
    // The offset is tested first, so that `size - offset` cannot wrap around.
    if (offset > size || bytes > size - offset || bytes < kInfoSize)
        return Result::Damaged;
    const unsigned char *dib = data + offset;
    if (dib[0] == 0x89 && dib[1] == 'P') // a PNG inside
        return Result::Unsupported;

    // Its header: a 32-bit bitmap, twice as tall as the picture (colour, then mask).
    const std::uint32_t infoSize = u32(dib);
    // Width and height come from the picture's own header; the directory's sizes are not consulted
    // here.
    const auto width = std::int32_t(u32(dib + 4));
    const auto doubleHeight = std::int32_t(u32(dib + 8));
    const std::uint16_t bitCount = u16(dib + 14);
    const std::uint32_t compression = u32(dib + 16);
    // Keeps `bytes - infoSize` below from wrapping. A longer header is accepted and its extra
    // bytes are skipped.
    if (infoSize < kInfoSize || infoSize > bytes)
        return Result::Damaged;
    if (bitCount != 32 || compression != 0)
        return Result::Unsupported;
    if (width <= 0 || doubleHeight <= 0 || doubleHeight % 2 != 0)
        return Result::Damaged;
    const int height = doubleHeight / 2;
    if (width > largest.width() || height > largest.height())
        return Result::Damaged;
    const std::size_t colourBytes = std::size_t(width) * std::size_t(height) * 4;
    // Only the colour rows must be there, 48 x 48 x 4 = 9216 bytes for a 48-pixel icon; the mask
    // after them is never read, as alpha comes with each pixel.
    if (bytes - infoSize < colourBytes)
        return Result::Damaged;
    const unsigned char *colours = dib + infoSize;

    image = QImage(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return Result::Damaged;
    for (int row = 0; row < height; ++row) { // rows run bottom-up
        const unsigned char *in = colours + std::size_t(row) * std::size_t(width) * 4;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(height - 1 - row));
        // The file stores blue, green, red, alpha.
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = qRgba(in[2], in[1], in[0], in[3]);
    }
    // Stored colours are not yet multiplied by alpha: red 200 at alpha 128 becomes 100 here.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Result::Decoded;
}

} // namespace IcoDecoder
