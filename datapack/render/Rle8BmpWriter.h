// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// Writes an indexed picture as an 8-bit BMP compressed with BI_RLE8: the
// frames ship by the dozen and must stay small, and the reader is QImage.
class Rle8BmpWriter
{
public:
    // `image` must be QImage::Format_Indexed8 with 1..256 colours and every
    // pixel index inside the colour table. Returns an empty array otherwise.
    static QByteArray encode(const QImage &image);

    // The RLE8 stream of one row, ending with an end-of-line code.
    static QByteArray encodeRow(const uchar *row, int width);
};
