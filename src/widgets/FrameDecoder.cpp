#include "FrameDecoder.h"

#include <algorithm>
#include <cstring>

using BmpDecoder::Layout;
using BmpDecoder::Palette;
using BmpDecoder::Result;

namespace {

// The palette index of a pixel of an element.
inline unsigned indexAt(const unsigned char *file, bool literal, std::uint32_t source, int offset)
{
    return literal ? file[source + std::uint32_t(offset)] : source;
}

// How many bytes the two ranges have in common from their start.
std::size_t commonPrefix(const unsigned char *a, const unsigned char *b, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// How many bytes the two ranges ending at `aEnd` and `bEnd` have in common
// from their end.
std::size_t commonSuffix(const unsigned char *aEnd, const unsigned char *bEnd, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, aEnd - i - 8, 8);
        std::memcpy(&y, bEnd - i - 8, 8);
        if (x != y)
            break;
    }
    while (i < n && aEnd[-1 - std::ptrdiff_t(i)] == bEnd[-1 - std::ptrdiff_t(i)])
        ++i;
    return i;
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
    Layout layout;
    if (const Result checked = BmpDecoder::readLayout(file.data(), file.size(), m_largest, layout);
        checked != Result::Decoded)
        return checked;

    const Parse parse = layout.runLengthEncoded ? parseRows(file, layout) : Parse::Unusual;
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
    const unsigned char *paletteBytes = file.data() + layout.paletteStart;
    const std::size_t paletteSize = layout.colours * 4;
    const bool samePalette = m_paletteBytes.size() == paletteSize
                             && std::memcmp(m_paletteBytes.data(), paletteBytes, paletteSize) == 0;
    const QSize size(layout.width, layout.height);
    const bool whole = !m_haveRows || !samePalette || m_image.size() != size;
    if (m_image.size() != size || m_image.format() != QImage::Format_RGB32) {
        m_image = QImage(size, QImage::Format_RGB32);
        if (m_image.isNull()) {
            m_haveRows = false;
            return Result::Damaged;
        }
    }
    changed = writeRows(file, BmpDecoder::readPalette(file.data(), layout), whole);

    m_paletteBytes.assign(paletteBytes, paletteBytes + paletteSize);
    std::swap(m_rows, m_nextRows);
    file.swap(m_file);
    m_haveRows = true;
    return Result::Decoded;
}

// Reads the run-length codes into elements, checking them as the full decoder
// would. Unusual: the codes jump over pixels (a delta), which the full decoder
// handles.
FrameDecoder::Parse FrameDecoder::parseRows(const std::vector<unsigned char> &file, const Layout &layout)
{
    Rows &rows = m_nextRows;
    const int width = layout.width;
    const std::size_t height = std::size_t(layout.height);
    // Every code takes two bytes or more, and a row adds one element of its own.
    const std::size_t most = (file.size() - layout.pixelOffset) / 2 + height;
    if (rows.elements.size() < most)
        rows.elements.resize(most);
    rows.rowStart.resize(height + 1);
    rows.codeStart.resize(height + 1);
    rows.codeEnd.resize(height);
    rows.rawEnd.resize(height);

    Element *out = rows.elements.data();
    Element *const first = out;
    const unsigned char *data = file.data();
    const unsigned char *p = data + layout.pixelOffset;
    const unsigned char *end = data + file.size();
    std::size_t row = 0; // file rows run bottom-up
    int x = 0;
    rows.rowStart[0] = 0;
    rows.codeStart[0] = std::uint32_t(p - data);
    // Closes the row at the code at `at`: what it leaves uncovered is colour 0.
    const auto endRow = [&](const unsigned char *at) {
        const auto offset = std::uint32_t(at - data);
        if (x < width)
            *out++ = {x, width - x, 0, offset, false};
        rows.codeEnd[row] = offset;
        rows.rawEnd[row] = x;
        ++row;
        rows.rowStart[row] = std::uint32_t(out - first);
        rows.codeStart[row] = offset;
        x = 0;
    };

    while (p + 2 <= end) {
        const unsigned char *code = p;
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) { // a run of one colour
            if (row >= height)
                return Parse::Damaged;
            if (const int n = std::min(int(count), width - x); n > 0)
                *out++ = {x, n, value, std::uint32_t(code - data), false};
            x += int(count);
            continue;
        }
        switch (value) {
        case 0: // end of line
            if (row < height) {
                endRow(code);
                rows.codeStart[row] = std::uint32_t(p - data);
            }
            break;
        case 1: // end of bitmap: what is left is colour 0
            while (row < height)
                endRow(code);
            rows.used = std::size_t(out - first);
            return Parse::Rows;
        case 2:
            return Parse::Unusual;
        default: { // literal indices, padded to an even length
            const unsigned padded = (value + 1) & ~1u;
            if (std::size_t(end - p) < padded || row >= height)
                return Parse::Damaged;
            if (const int n = std::min(int(value), width - x); n > 0)
                *out++ = {x, n, std::uint32_t(p - data), std::uint32_t(code - data), true};
            x += int(value);
            p += padded;
            break;
        }
        }
    }
    // The data ran out without an end-of-bitmap: only a fully covered picture counts.
    rows.used = std::size_t(out - first);
    return row >= height ? Parse::Rows : Parse::Damaged;
}

// The first pixel in [from, to), where element `a` of the new picture (in
// `aFile`) and `b` of the one shown (in `bFile`) overlap, whose index
// differs; `to` when none does. With `backwards`, the last such pixel
// instead, and `from - 1` when none does.
template<bool backwards>
inline int FrameDecoder::mismatch(const Element &a, const unsigned char *aFile, const Element &b,
                                  const unsigned char *bFile, int from, int to)
{
    const int none = backwards ? from - 1 : to;
    if (!a.literal && !b.literal)
        return a.source == b.source ? none : (backwards ? to - 1 : from);
    if (a.literal && b.literal
        && std::memcmp(aFile + a.source + (from - a.x), bFile + b.source + (from - b.x), std::size_t(to - from)) == 0)
        return none;
    if (backwards) {
        for (int x = to - 1; x >= from; --x)
            if (indexAt(aFile, a.literal, a.source, x - a.x) != indexAt(bFile, b.literal, b.source, x - b.x))
                return x;
    } else {
        for (int x = from; x < to; ++x)
            if (indexAt(aFile, a.literal, a.source, x - a.x) != indexAt(bFile, b.literal, b.source, x - b.x))
                return x;
    }
    return none;
}

// Finds the pixels [from, to) of file row `r` in which the new picture (its
// rows in m_nextRows, its bytes in `file`) differs from the one shown (m_rows,
// m_file), and the new row's element holding `from`. False when the row is
// as it was.
//
// Codes that are byte for byte the same at the start of both rows make the
// same pixels, and so do codes at the end when both rows end at the same
// place: those are passed over in bulk. Between them the elements are walked
// pixel by pixel, in from each end.
bool FrameDecoder::differingSpan(std::size_t r, const unsigned char *file, int &from, int &to,
                                 int &firstElement) const
{
    const Rows &now = m_nextRows;
    const Rows &was = m_rows;
    const unsigned char *old = m_file.data();
    const std::uint32_t nowStart = now.codeStart[r], nowEnd = now.codeEnd[r];
    const std::uint32_t wasStart = was.codeStart[r], wasEnd = was.codeEnd[r];
    const std::size_t nowLength = nowEnd - nowStart, wasLength = wasEnd - wasStart;
    const std::size_t shorter = std::min(nowLength, wasLength);
    const std::size_t prefix = commonPrefix(file + nowStart, old + wasStart, shorter);
    if (prefix == nowLength && nowLength == wasLength)
        return false; // the same codes: the same pixels

    const Element *row = now.elements.data() + now.rowStart[r];
    const int count = int(now.rowStart[r + 1] - now.rowStart[r]);
    const Element *before = was.elements.data() + was.rowStart[r];
    const int beforeCount = int(was.rowStart[r + 1] - was.rowStart[r]);

    // From the left: skip the elements whose codes lie in the common prefix.
    int i = 0;
    while (i + 1 < count && i + 1 < beforeCount && row[i + 1].offset - nowStart <= prefix)
        ++i;
    if (row[i].x != before[i].x)
        i = 0;
    for (int j = i, x = row[i].x;;) {
        const int end = std::min(row[i].x + row[i].count, before[j].x + before[j].count);
        const int found = mismatch<false>(row[i], file, before[j], old, x, end);
        if (found < end || end >= row[count - 1].x + row[count - 1].count) {
            from = found;
            firstElement = i;
            break;
        }
        x = end;
        i += row[i].x + row[i].count == end;
        j += before[j].x + before[j].count == end;
    }
    if (from >= row[count - 1].x + row[count - 1].count)
        return false;

    // From the right: skip the elements whose codes lie in the common suffix,
    // where both rows end alike.
    int a = count - 1;
    int b = beforeCount - 1;
    if (now.rawEnd[r] == was.rawEnd[r]) {
        const std::size_t suffix = commonSuffix(file + nowEnd, old + wasEnd, shorter);
        while (a > 0 && b > 0 && nowEnd - row[a].offset == wasEnd - before[b].offset
               && nowEnd - row[a].offset <= suffix)
            --a, --b;
        if (row[a].x + row[a].count != before[b].x + before[b].count)
            a = count - 1, b = beforeCount - 1;
    }
    for (int x = row[a].x + row[a].count;;) {
        const int start = std::max(row[a].x, before[b].x);
        const int found = mismatch<true>(row[a], file, before[b], old, start, x);
        if (found >= start) {
            to = found + 1;
            break;
        }
        x = start;
        a -= row[a].x == start;
        b -= before[b].x == start;
    }
    return true;
}

// Writes the new rows over the image: the whole picture, or in each row only
// the pixels from the first to the last that differ. Returns what was written.
QRect FrameDecoder::writeRows(const std::vector<unsigned char> &file, const Palette &palette, bool whole)
{
    const int width = m_image.width();
    const int height = m_image.height();
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    int left = width, right = 0, top = height, bottom = 0;

    for (int fileRow = 0; fileRow < height; ++fileRow) {
        const std::size_t r = std::size_t(fileRow);
        int from = 0;
        int to = width;
        int firstElement = 0;
        if (!whole && !differingSpan(r, file.data(), from, to, firstElement))
            continue;

        const int y = height - 1 - fileRow;
        auto *out = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
        const Element *row = m_nextRows.elements.data() + m_nextRows.rowStart[r];
        const int count = int(m_nextRows.rowStart[r + 1] - m_nextRows.rowStart[r]);
        for (int i = firstElement; i < count && row[i].x < to; ++i) {
            const Element &e = row[i];
            const int begin = std::max(e.x, from);
            const int end = std::min(e.x + e.count, to);
            if (e.literal) {
                const unsigned char *indices = file.data() + e.source + (begin - e.x);
                for (int x = begin; x < end; ++x)
                    out[x] = palette[*indices++];
            } else {
                BmpDecoder::fillPixels(out + begin, end - begin, palette[e.source]);
            }
        }
        left = std::min(left, from);
        right = std::max(right, to);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    return left < right && top < bottom ? QRect(left, top, right - left, bottom - top) : QRect();
}
