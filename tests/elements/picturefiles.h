/*
 * Writes picture test data into one QTemporaryDir owned by each PictureFiles object, so every path
 * it hands out is only valid while that object lives. jpeg paints a gradient and encodes it, and
 * bytes writes any raw content. badFiles uses both to build a labelled list of unusable files for
 * failure tests. Every method takes a name relative to the folder and returns the full path, even
 * when the write failed.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

// Small picture files for the picture-bearing elements, made in a temporary folder.
class PictureFiles
{
public:
    // A colourful JPEG of the given size, so that re-encoding has work to do.
    QString jpeg(const QString &name, int width, int height) const
    {
        // RGB32 gives an opaque canvas. The diagonal red-green-blue gradient makes neighbouring
        // pixels differ, so the encoded image is not one flat colour.
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, width, height);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(0.5, Qt::green);
        gradient.setColorAt(1, Qt::blue);
        painter.fillRect(image.rect(), gradient);
        // Painting must end before the image is handed to the writer.
        painter.end();
        const QString path = m_dir.filePath(name);
        // The format is forced to JPEG whatever extension the name has. The write result is not
        // checked, so the path comes back even if nothing was written.
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        writer.write(image);
        return path;
    }

    // A two-page 30 x 20 animated GIF (red, then blue).
    QString animation(const QString &name) const { return bytes(name, animationBytes()); }

    // Writes the content unchanged. If the file cannot be opened, nothing is written, but the path
    // is still returned.
    QString bytes(const QString &name, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    // Only builds a name inside the folder; no file is created.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Static, so the raw bytes can be taken without a folder, as badFiles does when it cuts them
    // short.
    static QByteArray animationBytes()
    {
        static const unsigned char gif[] = {
            0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x1e, 0x00, 0x14, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
            0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
            0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
            0x1e, 0x00, 0x14, 0x00, 0x00, 0x02, 0x17, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x0f, 0xa3, 0x9c, 0xb4, 0xda,
            0x8b, 0xb3, 0xde, 0xbc, 0xfb, 0x0f, 0x86, 0xe2, 0x48, 0x96, 0x66, 0x52, 0x00, 0x00, 0x21, 0xf9, 0x04,
            0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x1e, 0x00, 0x14, 0x00, 0x80, 0x00, 0x00,
            0xff, 0x00, 0x00, 0x00, 0x02, 0x17, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x0f, 0xa3, 0x9c, 0xb4, 0xda, 0x8b,
            0xb3, 0xde, 0xbc, 0xfb, 0x0f, 0x86, 0xe2, 0x48, 0x96, 0x66, 0x52, 0x00, 0x00, 0x3b};
        // The explicit length from sizeof keeps the zero bytes inside the data, instead of ending
        // it at the first zero.
        return QByteArray(reinterpret_cast<const char *>(gif), int(sizeof gif));
    }

    // Files that are no usable picture: the picture operations must fail on them quietly.
    QList<QPair<QString, QString>> badFiles() const
    {
        // A real JPEG is written first so that its bytes can be cut to a third for the truncated
        // case.
        const QString good = jpeg("probe.jpg", 64, 48);
        QFile file(good);
        // The open result is unchecked. If it failed, readAll gives an empty array and the
        // truncated JPEG becomes an empty file.
        file.open(QIODevice::ReadOnly);
        const QByteArray jpegBytes = file.readAll();
        // GIF header and screen descriptor claiming 65535 x 65535, then one image of that size.
        const QByteArray hugeGif = QByteArray("GIF89a\xff\xff\xff\xff\x00\x00\x00", 13)
                                   + QByteArray("\x2c\x00\x00\x00\x00\xff\xff\xff\xff\x00\x02\x02\x44\x01\x00\x3b", 16);
        // Each pair is a label for failure messages and a path. The missing case only names a path
        // and writes nothing.
        return {
            {"missing", m_dir.filePath("no-such-file.jpg")},
            {"empty", bytes("empty.jpg", QByteArray())},
            {"not a picture", bytes("text.jpg", "just some text, not a picture")},
            {"truncated JPEG", bytes("cut.jpg", jpegBytes.left(jpegBytes.size() / 3))},
            {"truncated GIF", bytes("cut.gif", animationBytes().left(40))},
            {"huge GIF", bytes("huge.gif", hugeGif)},
        };
    }

private:
    // Removed with its contents when the object is destroyed, which makes all paths returned above
    // stale.
    QTemporaryDir m_dir;
};
