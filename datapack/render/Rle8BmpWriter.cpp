// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Rle8BmpWriter.h"

#include "LittleEndianWriter.h"

namespace {

// Turns an 8-bit indexed image into a complete BMP file with RLE8 compression. The image is
// checked first, and an empty array is the answer for one that cannot be encoded. The rows are
// compressed before the headers are written, because the headers state the compressed size.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaxRun = 255;
// Literal stretches shorter than this cannot use absolute mode (counts 1 and 2
// are the end-of-bitmap and delta escapes).
constexpr int kMinAbsolute = 3;

// Needs start below width and returns 1 to 255: a run of 300 equal pixels comes out as 255, then
// 45.
int runLength(const uchar *row, int start, int width)
{
    int end = start + 1;
    while (end < width && end - start < kMaxRun && row[end] == row[start])
        ++end;
    return end - start;
}

void appendEncodedRun(QByteArray &out, int count, uchar value)
{
    out.append(char(count));
    out.append(char(value));
}

void appendLiteral(QByteArray &out, const uchar *pixels, int count)
{
    // Too short for absolute mode, so it goes out as runs: two equal pixels become one pair of
    // bytes, two different ones become two.
    if (count < kMinAbsolute) {
        for (int i = 0; i < count;) {
            const int run = runLength(pixels, i, count);
            appendEncodedRun(out, run, pixels[i]);
            i += run;
        }
        return;
    }
    // The zero announces an escape and the count follows. The data is padded to an even length: 5
    // pixels take 2 + 5 + 1 = 8 bytes.
    out.append(char(0));
    out.append(char(count));
    out.append(reinterpret_cast<const char *>(pixels), count);
    if (count % 2)
        out.append(char(0));
}

} // namespace

QByteArray Rle8BmpWriter::encodeRow(const uchar *row, int width)
{
    // The row 5 5 5 5 7 8 9 becomes 04 05, then 00 03 07 08 09 00, then the end-of-line mark 00
    // 00.
    QByteArray out;
    int x = 0;
    while (x < width) {
        const int run = runLength(row, x, width);
        if (run >= kMinAbsolute || run == width - x) {
            appendEncodedRun(out, run, row[x]);
            x += run;
            continue;
        }
        // Collect pixels until a run worth encoding starts; a pair costs the
        // same either way, so only runs of three or more end the literal.
        const int start = x;
        while (x < width && x - start < kMaxRun) {
            const int next = runLength(row, x, width);
            if (next >= kMinAbsolute)
                break;
            // Here next is 1 or 2. With 254 pixels collected, only one of a pair is taken, as the
            // count must fit in a byte.
            x += std::min(next, kMaxRun - (x - start));
        }
        appendLiteral(out, row + start, x - start);
    }
    out.append(char(0));
    out.append(char(0));
    return out;
}

QByteArray Rle8BmpWriter::encode(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 || image.isNull())
        return {};
    const int colorCount = image.colorCount();
    if (colorCount < 1 || colorCount > 256)
        return {};
    const int width = image.width();
    const int height = image.height();
    // An index past the palette would have no colour in the file.
    for (int y = 0; y < height; ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] >= colorCount)
                return {};
        }
    }

    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) // bottom-up
        pixels += encodeRow(image.constScanLine(y), width);
    pixels.append(char(0));
    pixels.append(char(1));

    // The pixel data follows both headers and the palette: 256 colours give 14 + 40 + 1024 = 1078.
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize + 4 * colorCount;
    QByteArray out;
    out.reserve(int(offset) + pixels.size());
    out.append("BM", 2);
    appendLe32(out, offset + quint32(pixels.size()));
    appendLe16(out, 0);
    appendLe16(out, 0);
    appendLe32(out, offset);

    appendLe32(out, kInfoHeaderSize);
    appendLe32(out, quint32(width));
    // A positive height declares the rows bottom-up, matching the loop above.
    appendLe32(out, quint32(height));
    appendLe16(out, 1);  // planes
    appendLe16(out, 8);  // bits per pixel
    appendLe32(out, 1);  // BI_RLE8
    appendLe32(out, quint32(pixels.size()));
    appendLe32(out, 3780); // 96 dpi
    appendLe32(out, 3780);
    appendLe32(out, quint32(colorCount));
    appendLe32(out, 0);

    for (int i = 0; i < colorCount; ++i) {
        const QRgb color = image.color(i);
        // Palette entries are stored blue first, with a reserved zero as the fourth byte.
        out.append(char(qBlue(color)));
        out.append(char(qGreen(color)));
        out.append(char(qRed(color)));
        out.append(char(0));
    }
    out += pixels;
    return out;
}
