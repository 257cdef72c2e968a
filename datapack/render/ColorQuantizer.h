// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QImage>
#include <QList>

// Builds one palette of at most 256 colours for a set of opaque pictures and
// maps pictures onto it without dithering, so flat areas stay flat and
// compress into long runs.
//
// The palette comes from a variance-minimising median cut over the colour
// histogram followed by a few k-means passes. Pictures that together use no
// more colours than allowed get exactly their own colours back.
class ColorQuantizer
{
public:
    // Counts the colours of `image`; alpha is ignored.
    void addImage(const QImage &image);

    int distinctColors() const;

    // Deterministic for the same histogram; sorted dark to light.
    QList<QRgb> buildPalette(int maxColors = 256) const;

    // Each pixel becomes the index of its nearest palette colour.
    static QImage toIndexed(const QImage &image, const QList<QRgb> &palette);

private:
    QHash<QRgb, quint64> m_histogram;
};
