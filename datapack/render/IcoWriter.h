// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes pictures as one Windows icon: each a 32-bit BGRA image with its AND
// mask, the layout every icon reader (Qt's "ico" plugin included) knows.
class IcoWriter
{
public:
    // The pictures (the icon at several sizes, in the order given) may be up
    // to 256 x 256; their alpha channel is kept and pixels that are fully
    // transparent are also set in the mask. Returns an empty array when there
    // is none, or one is null or oversized.
    static QByteArray encode(const QList<QImage> &pictures);
};
