/*
 * Writes a manifest as a header line followed by one "<sha256> <size> <name>" line per file, and
 * parses that text back into a Manifest.
 */
#include "upload/manifest.h"

namespace {
constexpr char Header[] = "velorin-manifest 1";
}

QByteArray Manifest::toBytes() const
{
    QByteArray out = QByteArray(Header) + '\n';
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        out += it->sha256 + ' ' + QByteArray::number(it->size) + ' ' + it.key().toUtf8() + '\n';
    return out;
}

std::optional<Manifest> Manifest::fromBytes(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // takeFirst removes the header so the loop sees only entries, and trimmed accepts a header
    // with a trailing carriage return or spaces.
    if (lines.isEmpty() || lines.takeFirst().trimmed() != Header)
        return std::nullopt;
    Manifest manifest;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype first = line.indexOf(' '), second = line.indexOf(' ', first + 1);
        bool sizeOk = false;
        const qint64 size = line.mid(first + 1, second - first - 1).toLongLong(&sizeOk);
        // One malformed line rejects the whole manifest. The hash must be exactly 64 characters,
        // the size must be numeric, and a name must follow.
        if (first != 64 || second < 0 || !sizeOk || second + 1 >= line.size())
            return std::nullopt;
        manifest.files.insert(QString::fromUtf8(line.mid(second + 1)), {size, line.left(first)});
    }
    return manifest;
}
