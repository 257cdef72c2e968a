// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PictureBox.h"
#include "BmpDecoder.h"
#include "IcoDecoder.h"
#include "FileSystem.h"


#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_frames(kLargestPicture)
{
}

const QImage &PictureBox::image() const
{
    return m_showsFrames ? m_frames.image() : m_other;
}

QSize PictureBox::pictureSize() const
{
    return (QSizeF(image().size()) / m_pictureScale).toSize();
}

// Whole device pixels to each of the picture's: no scaling, or plain doubling.
bool PictureBox::sharpOnScreen() const
{
    const qreal devicePerPicture = devicePixelRatioF() / m_pictureScale;
    return devicePerPicture >= 1 && devicePerPicture == std::floor(devicePerPicture);
}

QImage PictureBox::deviceImage() const
{
    const QImage &shown = image();
    const qreal devicePerPicture = devicePixelRatioF() / m_pictureScale;
    if (shown.isNull() || devicePerPicture == 1)
        return shown;
    return shown.scaled((QSizeF(shown.size()) * devicePerPicture).toSize(), Qt::IgnoreAspectRatio,
                        sharpOnScreen() ? Qt::FastTransformation : Qt::SmoothTransformation);
}

bool PictureBox::load(const FileSystem &files, const QString &name)
{
    const QSize before = image().size();
    const qreal scaleBefore = m_pictureScale;
    const bool showedFrames = m_showsFrames;
    QRect changed;
    bool ok = false;
    qreal scale = 1;
    if (name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        ok = readFile(files, name) && decodeIcon();
        scale = m_iconScale;
    } else {
        if (m_doubleSizeName && devicePixelRatioF() >= 1.5) {
            ok = readFile(files, m_doubleSizeName(name)) && decodeBitmap(changed);
            scale = 2;
        }
        if (!ok) {
            ok = readFile(files, name) && decodeBitmap(changed);
            scale = 1;
        }
    }
    if (!ok)
        return false;
    m_pictureScale = scale;
    const QImage &shown = image();
    // A picture that covers the box hides whatever lies behind it: skip painting that.
    const QSize size = pictureSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !shown.hasAlphaChannel() && size.width() >= width()
                                              && size.height() >= height());
    m_fileName = name;
    ++m_loadCount;
    // Only what changed is painted again, unless the picture is another one altogether.
    if (!m_showsFrames || !showedFrames || shown.size() != before || scale != scaleBefore) {
        update();
    } else if (!changed.isEmpty()) {
        QRect area = QRectF(QPointF(changed.topLeft()) / scale, QSizeF(changed.size()) / scale).toAlignedRect();
        // A smooth scale blends each pixel with its neighbours.
        if (!sharpOnScreen())
            area.adjust(-1, -1, 1, 1);
        update(area);
    }
    Q_EMIT loaded();
    return true;
}

bool PictureBox::readFile(const FileSystem &files, const QString &name)
{
    const std::unique_ptr<OpenFile> file = files.openForReading(name);
    const qint64 size = file ? file->size() : -1;
    if (size < 0 || size >= (64 << 20))
        return false;
    m_bytes.resize(std::size_t(size));
    return file->read(m_bytes.data(), m_bytes.size());
}

bool PictureBox::decodeBitmap(QRect &changed)
{
    // The picture a box opens with comes back (the window's between swings):
    // decoded once, it is kept, sharing its pixels with the picture shown.
    if (!m_kept.isNull() && m_bytes == m_keptBytes) {
        m_other = m_kept;
        m_showsFrames = false;
        return true;
    }
    const bool keep = m_kept.isNull();
    if (keep)
        m_keptBytes = m_bytes; // the decoder takes the bytes
    switch (m_frames.decode(m_bytes, changed)) {
    case BmpDecoder::Result::Decoded:
        m_showsFrames = true;
        if (keep)
            m_kept = m_frames.image();
        return true;
    case BmpDecoder::Result::Damaged:
        return false;
    case BmpDecoder::Result::Unsupported:
        break;
    }
    QImage decoded;
    if (!BmpDecoder::withinBounds(m_bytes.data(), m_bytes.size()) || !decodeWithQt("BMP", decoded))
        return false;
    m_other = std::move(decoded);
    m_showsFrames = false;
    if (keep)
        m_kept = m_other;
    return true;
}

// An icon file holds the picture at several sizes. The icon's own size is
// the largest of them that fits the box (else the smallest); the screen
// wants that many layout pixels, and gets the smallest picture with at least
// as many device pixels (else the largest).
bool PictureBox::decodeIcon()
{
    const std::vector<QSize> sizes = IcoDecoder::pictureSizes(m_bytes.data(), m_bytes.size());
    if (sizes.empty())
        return false;
    const int room = width();
    int own = 0;
    int smallest = INT_MAX;
    for (const QSize &size : sizes) {
        if (size.width() <= room)
            own = std::max(own, size.width());
        smallest = std::min(smallest, size.width());
    }
    if (own == 0)
        own = smallest;
    const qreal wanted = own * devicePixelRatioF();
    int chosen = -1;
    int largest = 0;
    for (int i = 0; i < int(sizes.size()); ++i) {
        const int edge = sizes[std::size_t(i)].width();
        if (edge >= wanted && (chosen < 0 || edge < sizes[std::size_t(chosen)].width()))
            chosen = i;
        if (edge > sizes[std::size_t(largest)].width())
            largest = i;
    }
    if (chosen < 0)
        chosen = largest;

    QImage icon;
    switch (IcoDecoder::decode32Bit(m_bytes.data(), m_bytes.size(), icon, kLargestPicture, chosen)) {
    case BmpDecoder::Result::Decoded:
        break;
    case BmpDecoder::Result::Damaged:
        return false;
    case BmpDecoder::Result::Unsupported:
        if (!decodeWithQt("ico", icon, chosen))
            return false;
        icon.convertTo(QImage::Format_ARGB32_Premultiplied);
        break;
    }
    m_iconScale = qreal(icon.width()) / own;
    m_other = std::move(icon);
    m_showsFrames = false;
    return true;
}

bool PictureBox::decodeWithQt(const char *format, QImage &image, int index)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(m_bytes.data()), qsizetype(m_bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (index != 0 && !reader.jumpToImage(index))
        return false;
    return readWithinLimits(reader, image);
}

bool PictureBox::readWithinLimits(QImageReader &reader, QImage &image)
{
    const QSize size = reader.size();
    if (size.width() > kLargestPicture.width() || size.height() > kLargestPicture.height())
        return false;
    // Where the header does not tell, the allocation limit still holds.
    reader.setAllocationLimit(int(qsizetype(kLargestPicture.width()) * kLargestPicture.height() * 4 / (1024 * 1024)) + 1);
    image = reader.read();
    return !image.isNull() && image.width() <= kLargestPicture.width() && image.height() <= kLargestPicture.height();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QImage &shown = image();
    if (shown.isNull())
        return;
    QPainter painter(this);
    if (m_pictureScale == 1 && sharpOnScreen()) {
        const QRect area = event->rect() & shown.rect();
        painter.drawImage(area.topLeft(), shown, area);
        return;
    }
    // Drawn whole (the region to paint clips it), so that a smooth scale
    // reads the same neighbours wherever that region ends.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !sharpOnScreen());
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown.size()) / m_pictureScale), shown);
}
