#include "PictureBox.h"
#include "BmpDecoder.h"
#include "IcoDecoder.h"
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_frames(kLargestPicture)
{
}

const QImage &PictureBox::image() const
{
    return m_showsFrames ? m_frames.image() : m_other;
}

bool PictureBox::load(const FileSystem &files, const QString &name)
{
    const QSize before = image().size();
    const bool showedFrames = m_showsFrames;
    QRect changed;
    const bool icon = name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    const bool ok = readFile(files, name) && (icon ? decodeIcon() : decodeBitmap(changed));
    if (!ok)
        return false;
    const QImage &shown = image();
    // A picture that covers the box hides whatever lies behind it: skip painting that.
    setAttribute(Qt::WA_OpaquePaintEvent, !shown.hasAlphaChannel() && shown.width() >= width()
                                              && shown.height() >= height());
    m_fileName = name;
    ++m_loadCount;
    // Only what changed is painted again, unless the picture is another one altogether.
    if (!m_showsFrames || !showedFrames || shown.size() != before)
        update();
    else if (!changed.isEmpty())
        update(changed);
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
    switch (m_frames.decode(m_bytes, changed)) {
    case BmpDecoder::Result::Decoded:
        m_showsFrames = true;
        return true;
    case BmpDecoder::Result::Damaged:
        return false;
    case BmpDecoder::Result::Unsupported:
        break;
    }
    QImage decoded;
    if (!decodeWithQt("BMP", decoded))
        return false;
    m_other = std::move(decoded);
    m_showsFrames = false;
    return true;
}

bool PictureBox::decodeIcon()
{
    QImage icon;
    switch (IcoDecoder::decode32Bit(m_bytes.data(), m_bytes.size(), icon, kLargestPicture)) {
    case BmpDecoder::Result::Decoded:
        break;
    case BmpDecoder::Result::Damaged:
        return false;
    case BmpDecoder::Result::Unsupported:
        if (!decodeWithQt("ico", icon))
            return false;
        icon.convertTo(QImage::Format_ARGB32_Premultiplied);
        break;
    }
    m_other = std::move(icon);
    m_showsFrames = false;
    return true;
}

bool PictureBox::decodeWithQt(const char *format, QImage &image)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(m_bytes.data()), qsizetype(m_bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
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
    const QRect area = event->rect() & shown.rect();
    QPainter painter(this);
    painter.drawImage(area.topLeft(), shown, area);
}
