// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

// Counts the colours of pictures, reduces them to a palette and maps pixels to palette indexes.
// addImage fills the histogram; buildPalette copies it into a list of bins, cuts that list into
// boxes and refines the box means. A box is only a range of the shared bin list, and bestSplit
// reorders bins solely inside the range it is given, which keeps the other boxes valid. Moments
// supplies the error and the mean for both the cutting and the refining. toIndexed depends on
// nothing but the palette passed to it.
struct Bin
{
    std::array<int, 3> channel; // r, g, b
    // The number of pixels with this colour, at least 1 for bins taken from the histogram.
    double weight;
    QRgb rgb;
};

// A box of the median cut: a slice [begin, end) of the bin list.
struct Box
{
    int begin;
    int end;
    double error; // weighted sum of squared distances to the box mean
};

// Running sums from which error and mean follow without another look at the bins. Being plain sums
// they can also be subtracted, which bestSplit uses to get one half from the whole and the other
// half.
struct Moments
{
    double weight = 0;
    std::array<double, 3> sum{};
    double sumSquares = 0;

    void add(const Bin &bin)
    {
        weight += bin.weight;
        for (int c = 0; c < 3; ++c) {
            sum[c] += bin.weight * bin.channel[c];
            sumSquares += bin.weight * bin.channel[c] * bin.channel[c];
        }
    }

    // Uses sum(w*x*x) - sum(w*x)^2 / sum(w), added up over the channels. For values 10 and 20 of
    // weight 1 in one channel: 500 - 900 / 2 = 50, the same as 5*5 + 5*5 around the mean 15.
    // Rounding can push the difference just below zero, hence the clamp.
    double error() const
    {
        if (weight <= 0)
            return 0;
        double meanSquares = 0;
        for (int c = 0; c < 3; ++c)
            meanSquares += sum[c] * sum[c];
        return std::max(0.0, sumSquares - meanSquares / weight);
    }

    // Divides by the weight, so at least one bin must have been added. Adding 0.5 rounds to the
    // nearest value.
    QRgb mean() const
    {
        auto channel = [&](int c) { return qBound(0, int(sum[c] / weight + 0.5), 255); };
        return qRgb(channel(0), channel(1), channel(2));
    }
};

Moments momentsOf(const std::vector<Bin> &bins, int begin, int end)
{
    Moments m;
    for (int i = begin; i < end; ++i)
        m.add(bins[i]);
    return m;
}

// At most 3 * 255 * 255 = 195075, well within an int. Alpha plays no part.
int distanceSquared(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// On a tie the lower index wins, which keeps the result repeatable. An empty palette gives 0.
int nearestIndex(QRgb color, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int d = distanceSquared(color, palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

// Splits the box along its widest channel where the two halves have the
// least total error. Returns the first index of the second half.
int bestSplit(std::vector<Bin> &bins, const Box &box)
{
    const Moments all = momentsOf(bins, box.begin, box.end);
    int axis = 0;
    double widest = -1;
    for (int c = 0; c < 3; ++c) {
        double variance = 0;
        const double mean = all.sum[c] / all.weight;
        for (int i = box.begin; i < box.end; ++i) {
            const double d = bins[i].channel[c] - mean;
            variance += bins[i].weight * d * d;
        }
        // Width here is the weighted spread around the mean, not the range of values; on a tie the
        // earlier channel stays.
        if (variance > widest) {
            widest = variance;
            axis = c;
        }
    }
    std::sort(bins.begin() + box.begin, bins.begin() + box.end, [axis](const Bin &a, const Bin &b) {
        if (a.channel[axis] != b.channel[axis])
            return a.channel[axis] < b.channel[axis];
        // Bins have distinct colours, so this tie-break makes the order total and the sorted
        // result the same in every run.
        return a.rgb < b.rgb;
    });

    Moments left;
    int split = box.begin + 1;
    double bestError = std::numeric_limits<double>::max();
    // Ends one short of the last bin so that the second half is never empty.
    for (int i = box.begin; i < box.end - 1; ++i) {
        left.add(bins[i]);
        // Only cut between different values of the axis.
        if (bins[i].channel[axis] == bins[i + 1].channel[axis])
            continue;
        // The right half is the whole minus the left, so all cuts are tried in one sweep over the
        // box.
        Moments right;
        right.weight = all.weight - left.weight;
        right.sumSquares = all.sumSquares - left.sumSquares;
        for (int c = 0; c < 3; ++c)
            right.sum[c] = all.sum[c] - left.sum[c];
        const double error = left.error() + right.error();
        if (error < bestError) {
            bestError = error;
            split = i + 1;
        }
    }
    return split;
}

} // namespace

void ColorQuantizer::addImage(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Forcing the top byte gives each colour exactly one key, whatever that byte held.
        for (int x = 0; x < rgb.width(); ++x)
            ++m_histogram[row[x] | 0xff000000u];
    }
}

int ColorQuantizer::distinctColors() const
{
    return int(m_histogram.size());
}

QList<QRgb> ColorQuantizer::buildPalette(int maxColors) const
{
    // 256 is as many entries as an 8-bit index can address; zero or less is treated as 1.
    maxColors = qBound(1, maxColors, 256);
    std::vector<Bin> bins;
    bins.reserve(m_histogram.size());
    for (auto it = m_histogram.cbegin(); it != m_histogram.cend(); ++it) {
        const QRgb c = it.key();
        bins.push_back({{qRed(c), qGreen(c), qBlue(c)}, double(it.value()), c});
    }
    // QHash order differs from run to run; the build must not.
    std::sort(bins.begin(), bins.end(), [](const Bin &a, const Bin &b) { return a.rgb < b.rgb; });

    QList<QRgb> palette;
    // Without any pictures the palette is a single black, so it is never empty.
    if (bins.empty())
        return {qRgb(0, 0, 0)};
    if (int(bins.size()) <= maxColors) {
        for (const Bin &bin : bins)
            palette.append(bin.rgb);
    } else {
        std::vector<Box> boxes{{0, int(bins.size()), momentsOf(bins, 0, int(bins.size())).error()}};
        while (int(boxes.size()) < maxColors) {
            auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
                return a.error < b.error;
            });
            // No box has any error left, so further cuts would gain nothing; the palette then
            // stays below maxColors.
            if (worst->error <= 0)
                break;
            // A copy is needed: the next assignment overwrites the box while its old end is still
            // wanted, and push_back may move the vector's elements.
            const Box box = *worst;
            const int split = bestSplit(bins, box);
            *worst = {box.begin, split, momentsOf(bins, box.begin, split).error()};
            boxes.push_back({split, box.end, momentsOf(bins, split, box.end).error()});
        }
        for (const Box &box : boxes)
            palette.append(momentsOf(bins, box.begin, box.end).mean());

        // Refine: move each colour to the mean of the bins nearest to it.
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<Moments> clusters(palette.size());
            // Every bin is assigned against the palette of the previous pass; colours move only
            // after the last assignment.
            for (const Bin &bin : bins)
                clusters[nearestIndex(bin.rgb, palette)].add(bin);
            for (int i = 0; i < palette.size(); ++i) {
                // A colour that attracted no bins keeps its value, as an empty cluster has no
                // mean.
                if (clusters[i].weight > 0)
                    palette[i] = clusters[i].mean();
            }
        }
    }

    std::sort(palette.begin(), palette.end(), [](QRgb a, QRgb b) {
        // Integer brightness with weights adding up to 1000: pure red gives 76245, pure green
        // 149685. Equal brightness falls back to the colour value, so identical colours end up
        // side by side, as std::unique needs.
        const int la = qRed(a) * 299 + qGreen(a) * 587 + qBlue(a) * 114;
        const int lb = qRed(b) * 299 + qGreen(b) * 587 + qBlue(b) * 114;
        return la != lb ? la < lb : a < b;
    });
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// The palette may hold at most 256 colours, or the indexes would not fit in a byte.
QImage ColorQuantizer::toIndexed(const QImage &image, const QList<QRgb> &palette)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Remembers the index for each colour met, so the palette is searched once per distinct colour
    // instead of once per pixel.
    QHash<QRgb, uchar> cache;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb color = in[x] | 0xff000000u;
            auto it = cache.constFind(color);
            if (it == cache.constEnd())
                it = cache.insert(color, uchar(nearestIndex(color, palette)));
            out[x] = *it;
        }
    }
    return indexed;
}
