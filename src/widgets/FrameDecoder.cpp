// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FrameDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

using BmpDecoder::Layout;
using BmpDecoder::Palette;
using BmpDecoder::Result;

namespace {

// Hands the runs and literals among the codes [p, stop) of one row, the
// first of which begins at `x`, to `take` as (x, count, colour index,
// literal indices or null), clipped to `width`, and returns how far they
// covered the row. The codes are known to be runs and
// literals only: the parse has checked them.
template<typename Take>
inline int walkRow(const unsigned char *p, const unsigned char *stop, int x, int width, Take &&take)
{
    while (p < stop && x < width) {
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) {
            take(x, std::min(int(count), width - x), value, nullptr);
            x += int(count);
        } else {
            take(x, std::min(int(value), width - x), 0u, p);
            x += int(value);
            p += (value + 1) & ~1u;
        }
    }
    return std::min(x, width);
}

// Row buffers end in this much slack, so that the indices of a run or a
// literal can be written sixteen at a time, past the element's end (what
// follows it overwrites that, and the slack takes it at the row's end).
constexpr std::size_t kSlack = 16;

// Library calls or string instructions cost more than the few bytes that an
// element of a frame's row mostly has.
inline void fillIndices(unsigned char *out, int n, unsigned index)
{
    unsigned char block[16];
    std::memset(block, int(index), sizeof block);
    for (int i = 0; i < n; i += 16)
        std::memcpy(out + i, block, 16);
}

// Copies a literal's indices, reading up to fifteen bytes past them while
// they lie before `end`.
inline void copyIndices(unsigned char *out, const unsigned char *in, int n, const unsigned char *end)
{
    if (in + n + 15 <= end) {
        for (int i = 0; i < n; i += 16)
            std::memcpy(out + i, in + i, 16);
    } else {
        std::memcpy(out, in, std::size_t(n));
    }
}

// Whether the two ranges hold the same bytes. Rows that differ mostly do so
// in their first code, which is looked at before the library is called.
inline bool sameBytes(const unsigned char *a, const unsigned char *b, std::size_t n)
{
    if (n >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    return std::memcmp(a, b, n) == 0;
}

// The first place where the two rows differ; `n` when they do not. Eight
// bytes are compared at a time, and in the eight that differ the first
// differing byte is found from the lowest set bit of their difference.
int firstDifference(const unsigned char *a, const unsigned char *b, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return i + std::countr_zero(x ^ y) / 8;
            break;
        }
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The last place where the two rows differ, which they are known to do.
int lastDifference(const unsigned char *a, const unsigned char *b, int n)
{
    int i = n;
    for (; i >= 8; i -= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i - 8, 8);
        std::memcpy(&y, b + i - 8, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return i - 1 - std::countl_zero(x ^ y) / 8;
            break;
        }
    }
    while (i > 0 && a[i - 1] == b[i - 1])
        --i;
    return i - 1;
}

} // namespace

FrameDecoder::FrameDecoder(QSize largest)
    : m_largest(largest)
{
}

void FrameDecoder::clear()
{
    m_image = QImage();
    m_haveRows = false;
}

Result FrameDecoder::decode(std::vector<unsigned char> &file, QRect &changed)
{
    // Where a row's codes lie is kept in 32 bits.
    if (file.size() > UINT32_MAX)
        return Result::Damaged;
    Layout layout;
    if (const Result checked = BmpDecoder::readLayout(file.data(), file.size(), m_largest, layout);
        checked != Result::Decoded)
        return checked;

    const unsigned char *paletteBytes = file.data() + layout.paletteStart;
    const std::size_t paletteSize = layout.colours * 4;
    const bool samePalette = m_paletteBytes.size() == paletteSize
                             && std::memcmp(m_paletteBytes.data(), paletteBytes, paletteSize) == 0;
    const QSize size(layout.width, layout.height);
    const bool sameSize = m_image.size() == size && m_image.format() == QImage::Format_RGB32;
    const bool compare = m_haveRows && samePalette && sameSize;

    // The frame shown again, as a slow swing mostly does.
    if (compare && file.size() == m_file.size() && std::memcmp(file.data(), m_file.data(), file.size()) == 0) {
        file.swap(m_file);
        changed = QRect();
        return Result::Decoded;
    }

    const Parse parse = layout.runLengthEncoded ? parseRows(file, layout, compare) : Parse::Unusual;
    if (parse == Parse::Damaged)
        return Result::Damaged;
    if (parse == Parse::Unusual) {
        // Plain rows, or jumps over pixels: decoded whole, aside, and only then shown.
        if (const Result decoded = BmpDecoder::decode8Bit(file.data(), file.size(), m_spare, m_largest);
            decoded != Result::Decoded)
            return decoded;
        m_image.swap(m_spare);
        m_haveRows = false;
        file.swap(m_file);
        changed = m_image.rect();
        return Result::Decoded;
    }

    // Everything is checked: from here on the picture is written in place.
    if (!sameSize) {
        m_image = QImage(size, QImage::Format_RGB32);
        if (m_image.isNull()) {
            m_haveRows = false;
            return Result::Damaged;
        }
    }
    m_indices.resize(std::size_t(layout.width) * std::size_t(layout.height));
    m_row.resize(std::size_t(layout.width) + kSlack);
    changed = writeRows(file, BmpDecoder::readPalette(file.data(), layout), !compare);

    m_paletteBytes.assign(paletteBytes, paletteBytes + paletteSize);
    std::swap(m_rows, m_nextRows);
    file.swap(m_file);
    m_haveRows = true;
    return Result::Decoded;
}

// Finds where each row's codes lie and what its first and last elements
// are, checking the codes as the full decoder would. With `compare`, a row
// that begins with the very bytes of the shown row's codes, up to and
// including its end of line, is the same row: it is passed over whole.
// Unusual: the codes jump over pixels (a delta), which the full decoder
// handles.
FrameDecoder::Parse FrameDecoder::parseRows(const std::vector<unsigned char> &file, const Layout &layout, bool compare)
{
    const std::size_t height = std::size_t(layout.height);
    const int width = layout.width;
    m_nextRows.resize(height);
    const unsigned char *data = file.data();
    const unsigned char *old = m_file.data();
    const unsigned char *p = data + layout.pixelOffset;
    const unsigned char *const end = data + file.size();
    const auto offset = [data](const unsigned char *at) { return std::uint32_t(at - data); };
    std::size_t row = 0; // file rows run bottom-up
    const unsigned char *rowStart = p;
    int x = 0;
    RowCodes current{};

    const auto skipUnchanged = [&] {
        for (; compare && row < height; ++row) {
            const RowCodes &was = m_rows[row];
            if (was.length == 0 || std::size_t(end - p) < was.length || !sameBytes(p, old + was.start, was.length))
                break;
            RowCodes &now = m_nextRows[row];
            now = was;
            now.start = offset(p);
            now.stop = offset(p) + was.length - 2;
            now.unchanged = true;
            p += was.length;
        }
        rowStart = p;
        x = 0;
    };
    // An element from x on, `count` wide, of `colour` (-1: a literal). What
    // lies past the row's end is clipped, as the full decoder clips it: x
    // stops at the width, however many codes follow.
    const auto element = [&](int count, int colour) {
        if (x == 0) {
            current.headColour = std::int16_t(colour);
            current.headEnd = std::min(count, width);
        }
        if (x < width) {
            current.tailColour = std::int16_t(colour);
            current.tailStart = x;
        }
        x += std::min(count, width - x);
    };
    const auto endRow = [&](const unsigned char *code, std::uint32_t length) {
        if (x < width)
            element(width - x, 0);
        current.start = offset(rowStart);
        current.stop = offset(code);
        current.length = length;
        current.unchanged = false;
        m_nextRows[row] = current;
        ++row;
    };

    skipUnchanged();
    while (end - p >= 2) {
        const unsigned char *code = p;
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) { // a run of one colour
            if (row >= height)
                return Parse::Damaged;
            element(int(count), int(value));
            continue;
        }
        switch (value) {
        case 0: // end of line
            if (row < height) {
                endRow(code, std::uint32_t(p - rowStart));
                skipUnchanged();
            }
            break;
        case 1: // end of bitmap: what is left is colour 0
            while (row < height) {
                endRow(code, 0);
                rowStart = code;
                x = 0;
            }
            return Parse::Rows;
        case 2:
            return Parse::Unusual;
        default: { // literal indices, padded to an even length
            const unsigned padded = (value + 1) & ~1u;
            if (std::size_t(end - p) < padded || row >= height)
                return Parse::Damaged;
            element(int(value), -1);
            p += padded;
            break;
        }
        }
    }
    // The data ran out without an end-of-bitmap: only a fully covered picture counts.
    return row >= height ? Parse::Rows : Parse::Damaged;
}

// Writes the new rows over the image: the whole picture, or in each row only
// the pixels from the first to the last that differ. Returns what was written.
QRect FrameDecoder::writeRows(const std::vector<unsigned char> &file, const Palette &palette, bool whole)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const unsigned char *data = file.data();
    const unsigned char *end = data + file.size();
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    unsigned char *row = m_row.data();
    int left = width, right = 0, top = height, bottom = 0;

    for (int r = 0; r < height; ++r) {
        const RowCodes &codes = m_nextRows[std::size_t(r)];
        if (!whole && codes.unchanged)
            continue;
        unsigned char *shown = m_indices.data() + std::size_t(r) * std::size_t(width);
        const int y = height - 1 - r;
        auto *out = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
        const unsigned char *p = data + codes.start;
        const unsigned char *stop = data + codes.stop;
        int from = 0;
        int to = width;
        if (whole) {
            const int covered = walkRow(p, stop, 0, width, [&](int x, int n, unsigned index, const unsigned char *indices) {
                if (indices) {
                    std::memcpy(shown + x, indices, std::size_t(n));
                    for (int i = 0; i < n; ++i)
                        out[x + i] = palette[indices[i]];
                } else {
                    std::memset(shown + x, int(index), std::size_t(n));
                    BmpDecoder::fillPixels(out + x, n, palette[index]);
                }
            });
            std::memset(shown + covered, 0, std::size_t(width - covered));
            BmpDecoder::fillPixels(out + covered, width - covered, palette[0]);
        } else {
            // Outside [from, to) both rows lie in first or last elements of one colour.
            const RowCodes &was = m_rows[std::size_t(r)];
            if (codes.headColour >= 0 && codes.headColour == was.headColour)
                from = std::min(codes.headEnd, was.headEnd);
            if (codes.tailColour >= 0 && codes.tailColour == was.tailColour)
                to = std::max(codes.tailStart, was.tailStart);
            if (from >= to)
                continue;
            // The new indices of [from, to), compared with those shown.
            const int start = from;
            const int covered = walkRow(p, stop, 0, to, [row, end, start](int x, int n, unsigned index, const unsigned char *indices) {
                if (x + n <= start)
                    return;
                if (indices)
                    copyIndices(row + x, indices, n, end);
                else
                    fillIndices(row + x, n, index);
            });
            if (covered < to)
                fillIndices(row + std::max(covered, from), to - std::max(covered, from), 0);
            const int found = firstDifference(row + from, shown + from, to - from);
            if (found == to - from)
                continue;
            to = from + lastDifference(row + from, shown + from, to - from) + 1;
            from += found;
            for (int x = from; x < to; ++x) {
                shown[x] = row[x];
                out[x] = palette[row[x]];
            }
        }
        left = std::min(left, from);
        right = std::max(right, to);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    return left < right && top < bottom ? QRect(left, top, right - left, bottom - top) : QRect();
}
