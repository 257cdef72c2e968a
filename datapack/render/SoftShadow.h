#pragma once

#include <QColor>
#include <QImage>

// A soft shadow of whatever was painted into `silhouette` (only its alpha
// counts): three box blurs, close to a Gaussian, tinted with `color` whose
// alpha sets the strength. Same size as `silhouette`, premultiplied.
QImage softShadow(const QImage &silhouette, int radius, const QColor &color);
