// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpDecoder.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

// Decodes one picture after another into the same image, rewriting only the
// pixels where the new picture differs from the one it replaces.
//
// Frames of an animation share their size and palette and differ in a small
// part. For run-length encoded pictures a row whose codes are byte for byte
// those of the picture shown is passed over without being read code by
// code; any other row is decoded to palette indices, compared with the
// indices shown, and only the pixels from its first to its last difference
// are written. So a frame costs little more than reading its file, and the
// caller learns which rectangle to repaint.
//
// A new picture is checked completely before the first pixel is written: one
// that turns out damaged leaves the image as it was.
class FrameDecoder
{
public:
    explicit FrameDecoder(QSize largest);

    // Decodes the BMP file in `file` over the current picture. On success the
    // decoder keeps the bytes (to compare the next picture with) and hands
    // back the buffer of the picture before, for the caller to reuse, and sets
    // `changed` to the part of the image that may differ (empty: none does).
    // Unsupported means the file is no 8-bit BMP; nothing changes then.
    BmpDecoder::Result decode(std::vector<unsigned char> &file, QRect &changed);

    // The picture, in a format that paints without conversion.
    const QImage &image() const { return m_image; }

    // Forgets the picture, so that the next one is written whole.
    void clear();

private:
    // Where the codes of one file row lie in the file, and what its first and
    // last elements are (the part a row's codes leave uncovered is an
    // element of colour 0).
    struct RowCodes
    {
        std::uint32_t start; // the row's first code
        std::uint32_t stop;  // the code that ends it (or the end of the data)
        // The bytes from `start` through the end-of-line code that closes the
        // row; 0 when something else closes it, and then no other row is
        // ever taken to be the same as this one by its bytes alone.
        std::uint32_t length;
        bool unchanged; // the same codes as the row shown
        std::int16_t headColour; // the first element's colour, -1 for a literal
        std::int16_t tailColour; // the last one's
        std::int32_t headEnd;    // where the first element ends, within the row
        std::int32_t tailStart;  // where the last element begins
    };

    enum class Parse { Rows, Unusual, Damaged };
    Parse parseRows(const std::vector<unsigned char> &file, const BmpDecoder::Layout &layout, bool compare);
    QRect writeRows(const std::vector<unsigned char> &file, const BmpDecoder::Palette &palette, bool whole);

    QSize m_largest;
    QImage m_image;
    QImage m_spare; // where a picture that is not parsed into rows is decoded first
    std::vector<unsigned char> m_file; // the bytes of the picture shown
    std::vector<RowCodes> m_rows;      // ... and its rows, when it had them
    std::vector<unsigned char> m_indices; // ... and its palette indices, file row by file row
    bool m_haveRows = false;
    std::vector<unsigned char> m_paletteBytes;
    std::vector<RowCodes> m_nextRows;  // the rows of the picture being decoded
    std::vector<unsigned char> m_row;  // one of its rows, as palette indices
};
