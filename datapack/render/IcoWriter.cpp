// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "IcoWriter.h"

#include "LittleEndianWriter.h"

namespace {

// Assembles an icon in memory: a fixed header, one directory entry per picture, then the bitmaps
// in the same order. encode grows the directory and the bitmaps side by side, because each entry
// must state where its bitmap will start once the two are joined. These sizes have to equal the
// number of bytes really appended, or every offset would be wrong.
constexpr int kDirSize = 6;
constexpr int kDirEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

// A picture's bitmap: the header, the colours bottom-up, then the mask.
QByteArray bitmapOf(const QImage &source)
{
    // Icons store straight (not premultiplied) alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // One bit per pixel, each row padded to a multiple of four bytes: widths 16 and 32 give 4,
    // width 48 gives 8.
    const int maskStride = ((width + 31) / 32) * 4;
    // Cannot overflow, as encode admits at most 256 x 256 pixels: 262144 bytes.
    const quint32 colorBytes = quint32(width * height * 4);
    const quint32 maskBytes = quint32(maskStride * height);

    QByteArray out;
    appendLe32(out, kInfoHeaderSize);
    appendLe32(out, quint32(width));
    appendLe32(out, quint32(height * 2)); // colour plus mask
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, 0); // BI_RGB
    appendLe32(out, colorBytes + maskBytes);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
            out.append(char(qAlpha(row[x])));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray maskRow(maskStride, char(0));
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        out += maskRow;
    }
    return out;
}

} // namespace

QByteArray IcoWriter::encode(const QList<QImage> &pictures)
{
    // The directory stores the count in 16 bits.
    if (pictures.isEmpty() || pictures.size() > 0xffff)
        return {};
    for (const QImage &picture : pictures) {
        if (picture.isNull() || picture.width() > 256 || picture.height() > 256)
            return {};
    }

    QByteArray directory;
    appendLe16(directory, 0); // reserved
    appendLe16(directory, 1); // icon
    appendLe16(directory, quint16(pictures.size()));
    QByteArray bitmaps;
    const quint32 start = quint32(kDirSize + kDirEntrySize * pictures.size());
    for (const QImage &picture : pictures) {
        const QByteArray bitmap = bitmapOf(picture);
        // 256 does not fit in a byte; the format writes it as 0.
        directory.append(char(picture.width() == 256 ? 0 : picture.width()));
        directory.append(char(picture.height() == 256 ? 0 : picture.height()));
        directory.append(char(0)); // no palette
        directory.append(char(0));
        appendLe16(directory, 1);  // planes
        appendLe16(directory, 32); // bits per pixel
        appendLe32(directory, quint32(bitmap.size()));
        // Must be read before this bitmap is appended. With two pictures the first starts at 6 + 2
        // * 16 = 38; if it is 16 x 16 it takes 40 + 1024 + 64 = 1128 bytes, so the second starts
        // at 1166.
        appendLe32(directory, start + quint32(bitmaps.size()));
        bitmaps += bitmap;
    }
    return directory + bitmaps;
}
