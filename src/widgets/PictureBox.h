// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "FrameDecoder.h"

#include <QImage>
#include <QWidget>

#include <vector>

class FileSystem;
class QImageReader;

// A picture control: shows a picture loaded from a file at its top-left
// corner, at its own size in the layout's pixels. ".ico" files load as
// icons, everything else as bitmaps.
//
// On a screen with 1.5 or more device pixels to the layout's one, a bitmap
// is read from its copy drawn at twice the resolution, named as it is told,
// when there is one, and an icon from the picture of its file
// that is nearest above the size the screen wants. Where device pixels and
// the picture's do not meet one to one or two to one, it is scaled smoothly.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The name of a bitmap's copy at twice the resolution; without one, a
    // bitmap has none.
    using DoubleSizeName = QString (*)(const QString &name);
    void setDoubleSizeName(DoubleSizeName doubleSizeName) { m_doubleSizeName = doubleSizeName; }

    // Nothing the program shows is larger than four times its picture area
    // in either side: a file that claims more is not one of its pictures,
    // and is refused before memory is taken for it.
    static constexpr QSize kLargestPicture{4 * 500, 4 * 375};

    // Reads and decodes the named file (or its larger copy) afresh; a bitmap
    // byte for byte the first one the box showed is not decoded again. False
    // when it cannot be read as a picture; the picture shown before is then
    // kept.
    bool load(const FileSystem &files, const QString &name);

    // The picture as decoded, in its own pixels.
    const QImage &image() const;
    // How many of them go to one pixel of the layout: 1, or 2 for a copy at
    // twice the resolution (an icon may have others).
    qreal pictureScale() const { return m_pictureScale; }
    // The room the picture takes, in the layout's pixels.
    QSize pictureSize() const;
    // The picture as the screen shows it, one pixel to a device pixel.
    QImage deviceImage() const;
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
    bool decodeWithQt(const char *format, QImage &image, int index = 0);
    bool sharpOnScreen() const;
    static bool readWithinLimits(QImageReader &reader, QImage &image);

    DoubleSizeName m_doubleSizeName = nullptr;
    FrameDecoder m_frames;   // 8-bit bitmaps, rewritten in place picture after picture
    QImage m_other;          // icons and other bitmaps
    bool m_showsFrames = false;
    qreal m_pictureScale = 1;
    qreal m_iconScale = 1; // of the icon decoded last
    std::vector<unsigned char> m_bytes;
    QImage m_kept; // the first bitmap shown, decoded
    std::vector<unsigned char> m_keptBytes; // ... and its file
    QString m_fileName;
    quint64 m_loadCount = 0;
};
