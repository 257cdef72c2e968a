#pragma once

#include "FrameDecoder.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QImageReader;

// A picture control: shows a picture loaded from a file at its top-left
// corner, unscaled. ".ico" files load as icons, everything else as bitmaps.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Nothing the program shows is larger than four times its picture area
    // in either side: a file that claims more is not one of its pictures,
    // and is refused before memory is taken for it.
    static constexpr QSize kLargestPicture{4 * 500, 4 * 375};

    // Reads and decodes the file afresh. False when it cannot be read as a
    // picture; the picture shown before is then kept.
    bool loadFromFile(const QByteArray &path);

    const QImage &image() const;
    // The file of the picture shown, and how many pictures were loaded so far.
    QByteArray fileName() const { return m_fileName; }
    quint64 loadCount() const { return m_loadCount; }

Q_SIGNALS:
    // A new picture is in place (it shows with the next paint).
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool readFile(const QByteArray &path);
    bool decodeBitmap(QRect &changed);
    bool decodeIcon(const QByteArray &path);
    static bool readWithinLimits(QImageReader &reader, QImage &image);

    FrameDecoder m_frames;   // 8-bit bitmaps, rewritten in place picture after picture
    QImage m_other;          // icons and other bitmaps
    bool m_showsFrames = false;
    std::vector<unsigned char> m_bytes;
    QByteArray m_fileName;
    quint64 m_loadCount = 0;
};
