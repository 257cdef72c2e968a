// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>

class QPainter;

// A soft shadow of whatever was painted into `silhouette` (only its alpha
// counts): three box blurs, close to a Gaussian, tinted with `color` whose
// alpha sets the strength. Same size as `silhouette`, premultiplied.
QImage softShadow(const QImage &silhouette, int radius, const QColor &color);

// Casts the soft shadow of whatever `shape` paints, offset from it by
// `offset`; `alpha` is the shadow's strength. Shape, offset and radius are in
// the painter's coordinates: a picture painted at twice the resolution gets
// the same shadow, twice as fine.
void castShadow(QPainter &painter, QPointF offset, int radius, int alpha,
                const std::function<void(QPainter &)> &shape);
