#include "PictureBox.h"
#include "BmpDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_frames(kLargestPicture)
{
}

const QImage &PictureBox::image() const
{
    return m_showsFrames ? m_frames.image() : m_other;
}

bool PictureBox::loadFromFile(const QByteArray &path)
{
    const QSize before = image().size();
    const bool showedFrames = m_showsFrames;
    QRect changed;
    const bool icon = path.toLower().endsWith(".ico");
    const bool ok = icon ? decodeIcon(path) : readFile(path) && decodeBitmap(changed);
    if (!ok)
        return false;
    const QImage &shown = image();
    // A picture that covers the box hides whatever lies behind it: skip painting that.
    setAttribute(Qt::WA_OpaquePaintEvent, !shown.hasAlphaChannel() && shown.width() >= width()
                                              && shown.height() >= height());
    m_fileName = path;
    ++m_loadCount;
    // Only what changed is painted again, unless the picture is another one altogether.
    if (!m_showsFrames || !showedFrames || shown.size() != before)
        update();
    else if (!changed.isEmpty())
        update(changed);
    Q_EMIT loaded();
    return true;
}

bool PictureBox::readFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (64 << 20);
    if (ok) {
        if (m_bytes.size() < std::size_t(st.st_size))
            m_bytes.resize(std::size_t(st.st_size));
        std::size_t done = 0;
        while (ok && done < std::size_t(st.st_size)) {
            const ssize_t n = ::read(fd, m_bytes.data() + done, std::size_t(st.st_size) - done);
            ok = n > 0;
            if (ok)
                done += std::size_t(n);
        }
        m_bytes.resize(done);
    }
    ::close(fd);
    return ok;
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
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(m_bytes.data()), qsizetype(m_bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    QImage decoded;
    if (!readWithinLimits(reader, decoded))
        return false;
    m_other = std::move(decoded);
    m_showsFrames = false;
    return true;
}

bool PictureBox::decodeIcon(const QByteArray &path)
{
    QImageReader reader(QFile::decodeName(path), "ico");
    QImage icon;
    if (!readWithinLimits(reader, icon))
        return false;
    m_other = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_showsFrames = false;
    return true;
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
