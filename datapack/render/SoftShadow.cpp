// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SoftShadow.h"

#include "Look.h"

#include <QPainter>

#include <vector>

namespace {

// One box blur along a line of `count` samples spaced `stride` apart.
void blurLine(float *data, int count, int stride, int radius, std::vector<float> &scratch)
{
    // Samples beyond either end count as zero while the divisor stays 2 * radius + 1, so the line
    // fades out towards its ends.
    scratch.assign(count, 0.0f);
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        if (i >= 0 && i < count)
            sum += data[i * stride];
    }
    // At step i, sum covers i - radius to i + radius, so the cost does not grow with the radius.
    // With radius 1, leaving i = 2 drops sample 1 and adds sample 4, giving 2 to 4 for i = 3.
    for (int i = 0; i < count; ++i) {
        scratch[i] = sum * scale;
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0)
            sum -= data[leaving * stride];
        if (entering < count)
            sum += data[entering * stride];
    }
    // Copied back only now: the running sum still has to subtract original samples that lie behind
    // i.
    for (int i = 0; i < count; ++i)
        data[i * stride] = scratch[i];
}

} // namespace

QImage softShadow(const QImage &silhouette, int radius, const QColor &color)
{
    const QImage source = silhouette.convertToFormat(QImage::Format_ARGB32);
    const int width = source.width();
    const int height = source.height();
    std::vector<float> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = qAlpha(row[x]) / 255.0f;
    }

    std::vector<float> scratch;
    // Three passes reach three box radii: radius 5 gives boxes of radius 2, so 6 pixels in all. A
    // radius of 0 or 1 still blurs with box radius 1.
    const int boxRadius = qMax(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(alpha.data() + size_t(y) * width, width, 1, boxRadius, scratch);
        // Same blur down the columns: neighbours in a column lie one row width apart.
        for (int x = 0; x < width; ++x)
            blurLine(alpha.data() + x, height, width, boxRadius, scratch);
    }

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    const float strength = float(color.alphaF());
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = alpha[size_t(y) * width + x] * strength;
            // Adding 0.5 rounds to nearest; the bound catches float drift in the running sums.
            const int alpha8 = qBound(0, int(a * 255.0f + 0.5f), 255);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha8));
        }
    }
    return shadow;
}

void castShadow(QPainter &painter, QPointF offset, int radius, int alpha,
                const std::function<void(QPainter &)> &shape)
{
    // The silhouette is drawn in the device's pixels, blurred there and laid
    // on without the painter's scale.
    const QTransform transform = painter.worldTransform();
    // Only the horizontal scale is read, so the radius is right for uniform scaling without
    // rotation. Radius 5 at scale 2 blurs by 10 device pixels.
    const double scale = transform.m11();
    QImage silhouette(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        // The block ends this painter before the silhouette is read.
        QPainter s(&silhouette);
        s.setRenderHint(QPainter::Antialiasing);
        s.setWorldTransform(transform);
        shape(s);
    }
    const QImage shadow = softShadow(silhouette, qRound(radius * scale), withAlpha(Look::shadow, alpha));
    painter.save();
    painter.resetTransform();
    // Subtracting the mapped origin leaves out the painter's translation, which the silhouette
    // already contains. At scale 2, offset (4, 6) becomes (8, 12).
    painter.drawImage(transform.map(offset) - transform.map(QPointF(0, 0)), shadow);
    painter.restore();
}
