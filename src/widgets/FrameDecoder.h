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
// part. For run-length encoded pictures the difference is found from the
// compressed rows themselves: a row whose runs equal the previous picture's
// is left alone, and in a row that differs only the runs between the equal
// ones at either end are decoded. So a frame costs little more than reading
// its file, and the caller learns which rectangle to repaint.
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
    // One run-length element of a row, already clipped to the row.
    struct Element
    {
        std::int32_t x;
        std::int32_t count;
        std::uint32_t source; // a run's palette index, or where a literal's indices start
        std::uint32_t offset; // where the element's code starts in the file
        bool literal;
    };

    // The elements of a picture, file row by file row (bottom-up); the rest of
    // a row that the data does not cover is an element of colour 0.
    struct Rows
    {
        std::vector<Element> elements;   // the first `used` are this picture's
        std::size_t used = 0;
        std::vector<std::uint32_t> rowStart;  // height + 1 entries into `elements`
        std::vector<std::uint32_t> codeStart; // height + 1: a row's codes end where the next row's start
        std::vector<std::uint32_t> codeEnd;   // height: where a row's end-of-line (or the end) is
        std::vector<std::int32_t> rawEnd;     // height: where the codes took the row, before clipping
    };

    enum class Parse { Rows, Unusual, Damaged };
    Parse parseRows(const std::vector<unsigned char> &file, const BmpDecoder::Layout &layout);
    QRect writeRows(const std::vector<unsigned char> &file, const BmpDecoder::Palette &palette, bool whole);
    // Where in a row the new picture first and last differs from the one shown.
    bool differingSpan(std::size_t row, const unsigned char *file, int &from, int &to, int &firstElement) const;
    template<bool backwards>
    static int mismatch(const Element &a, const unsigned char *aFile, const Element &b, const unsigned char *bFile,
                        int from, int to);

    QSize m_largest;
    QImage m_image;
    QImage m_spare; // where a picture that is not parsed into rows is decoded first
    std::vector<unsigned char> m_file; // the bytes of the picture shown
    Rows m_rows;                       // ... and its rows, when it had them
    bool m_haveRows = false;
    std::vector<unsigned char> m_paletteBytes;
    Rows m_nextRows; // the rows of the picture being decoded
};
