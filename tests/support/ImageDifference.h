// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel in which two pictures of the
// same size (32-bit pixels) differ: what a decoder that rewrites a picture in
// place must report as changed.
inline QRect imageDifference(const QImage &a, const QImage &b)
{
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        int left = 0;
        int right = a.width();
        while (left < right && p[left] == q[left])
            ++left;
        while (right > left && p[right - 1] == q[right - 1])
            --right;
        if (left < right)
            found |= QRect(left, y, right - left, 1);
    }
    return found;
}
