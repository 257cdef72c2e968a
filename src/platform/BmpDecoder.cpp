/*
 * Turns the bytes of an 8-bit palette BMP into an indexed QImage. decode8Bit first checks the
 * header fields and offsets against the size, then prepares the image and its colour table, and
 * last copies the rows or leaves them to decodeRle8. The caller's image is reused when its size
 * and format fit; from that point on, a Damaged result can leave it partly changed.
 */
#include "BmpDecoder.h"

#include <cstdint>
#include <cstring>

namespace {

// Joins the bytes low first, whatever the processor's byte order or the pointer's alignment: 36 04
// 00 00 gives 0x436.
std::uint32_t u32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
           | std::uint32_t(p[3]) << 24;
}

std::uint16_t u16(const unsigned char *p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;

// Rows in a BMP run bottom-up unless the height is negative.
uchar *rowAt(QImage &image, int fileRow, bool bottomUp)
{
    return image.scanLine(bottomUp ? image.height() - 1 - fileRow : fileRow);
}

// Here x and y mark the next pixel, with y counted up from the bottom row. Only an end of line
// sets x back to 0.
bool decodeRle8(const unsigned char *p, const unsigned char *end, QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    int x = 0;
    int y = 0;
    // Pixels a run does not reach keep colour 0, as in every BMP reader.
    image.fill(0);
    while (p + 2 <= end) {
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) { // a run of one colour
            if (y >= height)
                return false;
            // Clipped at the right edge, while x still moves by the whole run: at x 8 of width 10,
            // a run of 5 paints 2 pixels and leaves x at 13, so the next run paints none.
            const int n = std::min<int>(count, width - x);
            if (n > 0)
                std::memset(rowAt(image, y, true) + x, int(value), size_t(n));
            x += int(count);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return true;
        case 2: // delta
            // The jump itself is not checked against the picture; the next run or literal checks y
            // and clips x before it writes.
            if (p + 2 > end)
                return false;
            x += p[0];
            y += p[1];
            p += 2;
            break;
        default: { // literal pixels, padded to an even length
            // A literal of 3 pixels takes 4 bytes, one of 4 takes 4. The padding must be present
            // too, or p would pass the end.
            const unsigned padded = (value + 1) & ~1u;
            if (std::size_t(end - p) < padded || y >= height)
                return false;
            const int n = std::min<int>(int(value), width - x);
            if (n > 0)
                std::memcpy(rowAt(image, y, true) + x, p, size_t(n));
            x += int(value);
            p += padded;
            break;
        }
        }
    }
    // Data ran out without an end-of-bitmap: only a fully covered picture counts.
    return y >= height;
}

} // namespace

namespace BmpDecoder {

Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image)
{
    constexpr std::size_t fileHeader = 14;
    // These 54 bytes cover the header fields read below, and keep the subtraction in the infoSize
    // check from wrapping.
    if (size < fileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return Result::Damaged;
    const std::uint32_t pixelOffset = u32(data + 10);
    const unsigned char *info = data + fileHeader;
    const std::uint32_t infoSize = u32(info);
    if (infoSize < 40 || infoSize > size - fileHeader)
        return Result::Damaged;
    const auto width = std::int32_t(u32(info + 4));
    const auto rawHeight = std::int32_t(u32(info + 8));
    const std::uint16_t planes = u16(info + 12);
    const std::uint16_t bitCount = u16(info + 14);
    const std::uint32_t compression = u32(info + 16);
    std::uint32_t colours = u32(info + 32);

    if (bitCount != 8 || (compression != kRgb && compression != kRle8))
        return Result::Unsupported;
    // The lower bound on rawHeight also makes it safe to negate.
    if (planes != 1 || width <= 0 || rawHeight == 0 || width > 32768 || rawHeight > 32768
        || rawHeight < -32768)
        return Result::Damaged;
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    if (compression == kRle8 && !bottomUp)
        return Result::Damaged;
    // Zero stands for the full table of 256.
    if (colours == 0)
        colours = 256;
    if (colours > 256)
        return Result::Damaged;
    const std::size_t paletteStart = fileHeader + infoSize;
    // With pixelOffset no greater than size, end - pixels below cannot be negative.
    if (paletteStart + std::size_t(colours) * 4 > size || pixelOffset > size
        || pixelOffset < paletteStart + std::size_t(colours) * 4)
        return Result::Damaged;

    if (image.width() != width || image.height() != height || image.format() != QImage::Format_Indexed8)
        image = QImage(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return Result::Damaged;

    // Always a full table, so a stray index paints black instead of reading
    // past the colours; and only touched when it changes, as setting it copies.
    const unsigned char *palette = data + paletteStart;
    const auto entry = [palette, colours](std::uint32_t i) {
        const unsigned char *c = palette + i * 4;
        return i < colours ? qRgb(c[2], c[1], c[0]) : qRgb(0, 0, 0);
    };
    bool samePalette = image.colorCount() == 256;
    for (std::uint32_t i = 0; samePalette && i < 256; ++i)
        samePalette = image.color(int(i)) == entry(i);
    if (!samePalette) {
        QList<QRgb> table(256);
        for (std::uint32_t i = 0; i < 256; ++i)
            table[i] = entry(i);
        image.setColorTable(table);
    }

    const unsigned char *pixels = data + pixelOffset;
    const unsigned char *end = data + size;
    if (compression == kRle8)
        return decodeRle8(pixels, end, image) ? Result::Decoded : Result::Damaged;

    // Rows are padded to 4 bytes: width 5 gives 8. The last row may lack its padding, so two such
    // rows need 8 + 5 = 13 bytes.
    const std::size_t stride = (std::size_t(width) + 3) & ~std::size_t(3);
    if (std::size_t(end - pixels) < stride * std::size_t(height - 1) + std::size_t(width))
        return Result::Damaged;
    for (int row = 0; row < height; ++row)
        std::memcpy(rowAt(image, row, bottomUp), pixels + stride * std::size_t(row), std::size_t(width));
    return Result::Decoded;
}

} // namespace BmpDecoder
