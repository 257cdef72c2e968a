// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "BmpDecoder.h"
#include "LittleEndianReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// The decoded picture goes straight to 32-bit colour: a frame is painted at
// least once, and converting an indexed picture at every paint costs far more
// than looking the colours up once here.

namespace {

using LittleEndian::u16;
using LittleEndian::u32;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kBitFields = 3;
constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12; // the oldest header: 16-bit sizes, three-byte colours

using BmpDecoder::Palette;
using BmpDecoder::fillPixels;

// Writes pixels row by row in file order (bottom-up) and fills whatever the
// runs skip with colour 0, as every BMP reader does.
//
// The position never leaves the picture: a column stops at the row's end
// (what a code puts past it is clipped, so no number of codes carries the
// column further), a row at the picture's end. So 0 <= x <= width and
// 0 <= y <= height whatever the file holds, and every count is clipped to
// what is left of the row before a pixel is written.
class Canvas
{
public:
    Canvas(QImage &image, const Palette &palette)
        : m_bits(image.bits())
        , m_stride(image.bytesPerLine())
        , m_width(image.width())
        , m_height(image.height())
        , m_palette(palette)
    {
    }

    bool inside() const { return m_y < m_height; }
    bool complete() const { return m_y >= m_height; }

    // Only while inside().
    void run(unsigned count, unsigned index)
    {
        const int n = clipped(count);
        if (n > 0)
            fillPixels(row() + m_x, n, m_palette[index]);
        m_x += n;
    }

    // Only while inside().
    void literal(const unsigned char *indices, unsigned count)
    {
        const int n = clipped(count);
        QRgb *out = row() + m_x;
        for (int i = 0; i < n; ++i)
            out[i] = m_palette[indices[i]];
        m_x += n;
    }

    // Moves on by dx columns and dy rows, filling what lies between.
    void skip(unsigned dx, unsigned dy)
    {
        const int x = m_x + int(dx); // at most the width and 255 more
        for (; dy > 0 && m_y < m_height; --dy)
            nextRow();
        if (m_y < m_height)
            fillTo(x);
        m_x = std::max(m_x, std::min(x, m_width));
    }

    void endOfLine()
    {
        if (m_y < m_height)
            nextRow();
    }
    void endOfBitmap()
    {
        while (m_y < m_height)
            nextRow();
    }

private:
    // How many of `count` pixels from the column on lie inside the row.
    int clipped(unsigned count) const { return int(std::min(count, unsigned(m_width - m_x))); }
    QRgb *row() { return reinterpret_cast<QRgb *>(m_bits + qsizetype(m_height - 1 - m_y) * m_stride); }
    void nextRow()
    {
        fillTo(m_width);
        ++m_y;
        m_x = 0;
    }
    void fillTo(int x)
    {
        const int end = std::min(x, m_width);
        if (end > m_x)
            fillPixels(row() + m_x, end - m_x, m_palette[0]);
    }

    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    const Palette &m_palette;
    int m_x = 0;
    int m_y = 0;
};

bool decodeRle8(const unsigned char *p, const unsigned char *end, Canvas &canvas)
{
    while (end - p >= 2) {
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) { // a run of one colour
            if (!canvas.inside())
                return false;
            canvas.run(count, value);
            continue;
        }
        switch (value) {
        case 0:
            canvas.endOfLine();
            break;
        case 1:
            canvas.endOfBitmap();
            return true;
        case 2: // delta
            if (end - p < 2)
                return false;
            canvas.skip(p[0], p[1]);
            p += 2;
            break;
        default: { // literal indices, padded to an even length
            const unsigned padded = (value + 1) & ~1u;
            if (std::size_t(end - p) < padded || !canvas.inside())
                return false;
            canvas.literal(p, value);
            p += padded;
            break;
        }
        }
    }
    // The data ran out without an end-of-bitmap: only a fully covered picture counts.
    return canvas.complete();
}

} // namespace

namespace BmpDecoder {

// Runs make up nearly all of a frame; fill them eight pixels per step (the
// compiler turns the block copy into vector stores).
void fillPixels(QRgb *out, int count, QRgb colour)
{
    QRgb block[8];
    std::fill_n(block, 8, colour);
    for (; count >= 8; count -= 8, out += 8)
        std::memcpy(out, block, sizeof block);
    for (; count > 0; --count)
        *out++ = colour;
}

Result readLayout(const unsigned char *data, std::size_t size, QSize largest, Layout &layout)
{
    if (size < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return Result::Damaged;
    const std::uint32_t pixelOffset = u32(data + 10);
    const unsigned char *info = data + kFileHeader;
    const std::uint32_t infoSize = u32(info);
    if (infoSize < 40 || infoSize > size - kFileHeader)
        return Result::Damaged;
    const auto width = std::int32_t(u32(info + 4));
    const auto rawHeight = std::int32_t(u32(info + 8));
    const std::uint16_t planes = u16(info + 12);
    const std::uint16_t bitCount = u16(info + 14);
    const std::uint32_t compression = u32(info + 16);
    std::uint32_t colours = u32(info + 32);

    if (bitCount != 8 || (compression != kRgb && compression != kRle8))
        return Result::Unsupported;
    if (planes != 1 || width <= 0 || rawHeight == 0 || width > 32768 || rawHeight > 32768 || rawHeight < -32768)
        return Result::Damaged;
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    if (width > largest.width() || height > largest.height())
        return Result::Damaged;
    if (compression == kRle8 && !bottomUp)
        return Result::Damaged;
    if (colours == 0)
        colours = 256;
    if (colours > 256)
        return Result::Damaged;
    const std::size_t paletteStart = kFileHeader + infoSize;
    if (paletteStart + std::size_t(colours) * 4 > size || pixelOffset > size
        || pixelOffset < paletteStart + std::size_t(colours) * 4)
        return Result::Damaged;
    if (compression == kRgb) {
        const std::size_t stride = (std::size_t(width) + 3) & ~std::size_t(3);
        if (size - pixelOffset < stride * std::size_t(height - 1) + std::size_t(width))
            return Result::Damaged;
    }

    layout.width = width;
    layout.height = height;
    layout.bottomUp = bottomUp;
    layout.runLengthEncoded = compression == kRle8;
    layout.paletteStart = paletteStart;
    layout.colours = colours;
    layout.pixelOffset = pixelOffset;
    return Result::Decoded;
}

Palette readPalette(const unsigned char *data, const Layout &layout)
{
    Palette palette;
    palette.fill(qRgb(0, 0, 0));
    for (std::size_t i = 0; i < layout.colours; ++i) {
        const unsigned char *c = data + layout.paletteStart + i * 4;
        palette[i] = qRgb(c[2], c[1], c[0]);
    }
    return palette;
}

Result decode8Bit(const unsigned char *data, std::size_t size, QImage &image, QSize largest)
{
    Layout layout;
    if (const Result checked = readLayout(data, size, largest, layout); checked != Result::Decoded)
        return checked;
    const Palette palette = readPalette(data, layout);
    const int width = layout.width;
    const int height = layout.height;

    if (image.width() != width || image.height() != height || image.format() != QImage::Format_RGB32)
        image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return Result::Damaged;

    const unsigned char *pixels = data + layout.pixelOffset;
    const unsigned char *end = data + size;
    if (layout.runLengthEncoded) {
        Canvas canvas(image, palette);
        return decodeRle8(pixels, end, canvas) ? Result::Decoded : Result::Damaged;
    }

    const std::size_t stride = (std::size_t(width) + 3) & ~std::size_t(3);
    for (int row = 0; row < height; ++row) {
        const unsigned char *in = pixels + stride * std::size_t(row);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(layout.bottomUp ? height - 1 - row : row));
        for (int x = 0; x < width; ++x)
            out[x] = palette[in[x]];
    }
    return Result::Decoded;
}

bool withinBounds(const unsigned char *data, std::size_t size)
{
    if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint32_t pixelOffset = u32(data + 10);
    const unsigned char *info = data + kFileHeader;
    const std::uint32_t infoSize = u32(info);
    if ((infoSize != kCoreHeader && infoSize < 40) || infoSize > size - kFileHeader)
        return false;

    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint64_t colours = 0;
    std::uint64_t colourSize = 4;
    std::uint64_t masks = 0; // bytes of colour masks after the header
    if (infoSize == kCoreHeader) {
        width = u16(info + 4);
        height = u16(info + 6);
        bitCount = u16(info + 10);
        colourSize = 3;
    } else {
        const auto rawWidth = std::int32_t(u32(info + 4));
        const auto rawHeight = std::int32_t(u32(info + 8));
        if (rawWidth <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
            return false;
        width = std::uint64_t(rawWidth);
        height = std::uint64_t(rawHeight < 0 ? -std::int64_t(rawHeight) : rawHeight);
        bitCount = u16(info + 14);
        compression = u32(info + 16);
        colours = u32(info + 32);
        if (compression == kBitFields && infoSize == 40)
            masks = 12;
    }
    if (width == 0 || height == 0 || bitCount == 0 || bitCount > 32)
        return false;
    if (bitCount <= 8 && colours == 0)
        colours = std::uint64_t(1) << bitCount;
    if (bitCount <= 8 && colours > (std::uint64_t(1) << bitCount))
        return false;
    const std::uint64_t headersEnd = kFileHeader + infoSize + masks + colours * colourSize;
    if (headersEnd > size || pixelOffset < headersEnd || pixelOffset >= size)
        return false;
    if (compression != kRgb && compression != kBitFields)
        return true; // run-length codes: how far they reach shows only as they are decoded
    const std::uint64_t rowBytes = (width * bitCount + 7) / 8;
    const std::uint64_t stride = (width * bitCount + 31) / 32 * 4;
    const std::uint64_t pixelBytes = size - pixelOffset;
    // Divided rather than multiplied: no row count overflows it.
    return pixelBytes >= rowBytes && (pixelBytes - rowBytes) / stride >= height - 1;
}

} // namespace BmpDecoder
