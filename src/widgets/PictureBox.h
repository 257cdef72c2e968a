#pragma once

#include "FrameDecoder.h"

#include <QImage>
#include <QWidget>

#include <vector>

class FileSystem;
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

    // Reads and decodes the named file afresh. False when it cannot be read
    // as a picture; the picture shown before is then kept.
    bool load(const FileSystem &files, const QString &name);

    const QImage &image() const;
    // The name of the picture shown, as it was loaded, and how many pictures
    // were loaded so far.
    QString fileName() const { return m_fileName; }
    quint64 loadCount() const { return m_loadCount; }

Q_SIGNALS:
    // A new picture is in place (it shows with the next paint).
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool readFile(const FileSystem &files, const QString &name);
    bool decodeBitmap(QRect &changed);
    bool decodeIcon();
    bool decodeWithQt(const char *format, QImage &image);
    static bool readWithinLimits(QImageReader &reader, QImage &image);

    FrameDecoder m_frames;   // 8-bit bitmaps, rewritten in place picture after picture
    QImage m_other;          // icons and other bitmaps
    bool m_showsFrames = false;
    std::vector<unsigned char> m_bytes;
    QString m_fileName;
    quint64 m_loadCount = 0;
};
