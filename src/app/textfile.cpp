/*
 * Reads and writes the program's files. Reading opens only regular files, decodes UTF-16 with or
 * without a byte order mark, and splits the text into lines for LineReader. Windows-1251
 * conversion goes through a 256-entry table built once from iconv, with iconv transliteration for
 * characters outside it. Writing replaces files through QSaveFile, or for many files through
 * AtomicBatch, which writes temporary files and renames them only on commit.
 */
#include "app/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <iconv.h>

namespace textfile {

QByteArray encodeUtf16Lines(const QStringList &lines)
{
    // Each line takes its length plus CR and LF: the list ["ab"] needs 1+2+2 = 5 units, which is
    // 10 bytes.
    qsizetype units = 1;  // the byte order mark
    for (const QString &line : lines)
        units += line.size() + 2;
    QByteArray out(units * 2, Qt::Uninitialized);
    char *at = out.data();
    const auto put = [&at](const char16_t *text, qsizetype count) {
        // The output is little-endian on any host.
        qToLittleEndian<char16_t>(text, count, at);
        at += count * 2;
    };
    put(u"\uFEFF", 1);
    for (const QString &line : lines) {
        put(reinterpret_cast<const char16_t *>(line.utf16()), line.size());
        put(u"\r\n", 2);
    }
    return out;
}

QString decodeUtf16(const QByteArray &bytes)
{
    qsizetype start = 0;
    bool bigEndian = false;
    // Without a byte order mark the bytes are read as little-endian.
    if (bytes.size() >= 2) {
        const auto b0 = uchar(bytes[0]), b1 = uchar(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) {
            start = 2;
        } else if (b0 == 0xFE && b1 == 0xFF) {
            start = 2;
            bigEndian = true;
        }
    }
    // An odd final byte is dropped: 5 bytes after a mark give 1 unit.
    const qsizetype units = (bytes.size() - start) / 2;
    QString text(units, Qt::Uninitialized);
    QChar *dst = text.data();
    const auto *src = reinterpret_cast<const uchar *>(bytes.constData() + start);
    for (qsizetype i = 0; i < units; ++i) {
        const uchar lo = src[2 * i + (bigEndian ? 1 : 0)];
        const uchar hi = src[2 * i + (bigEndian ? 0 : 1)];
        dst[i] = QChar(char16_t(lo | (hi << 8)));
    }
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Both CRLF and LF end a line, and a final newline adds no empty line: "a\r\nb\n" gives
    // ["a","b"], "a\n\nb" gives ["a","","b"], and empty text gives an empty list.
    while (start < n) {
        qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype end = lf;
        if (end > start && text[end - 1] == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = lf + 1;
    }
    return lines;
}

bool openRegular(QFile &file)
{
    // Opened without blocking, then checked on the open descriptor, so that
    // nothing can swap the file for a FIFO between the check and the open.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    { };
    // After the regular-file check, non-blocking mode is cleared so that later reads block as
    // usual.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // With AutoCloseHandle, the QFile takes over the descriptor once it is open.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!openRegular(file))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> readUtf16(const QString &path)
{
    auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeUtf16(*bytes);
}

std::optional<LineReader> LineReader::open(const QString &path)
{
    auto text = readUtf16(path);
    if (!text)
        return std::nullopt;
    return LineReader(splitLines(*text));
}

bool LineReader::readLine(QString &line)
{
    // At the end, the line is cleared as well as false being returned.
    if (atEnd()) {
        line.clear();
        return false;
    }
    line = m_lines[m_next++];
    return true;
}

namespace {

// The code page's 256 characters, taken from iconv once.
struct Cp1251Table
{
    // Bytes that iconv cannot convert hold U+FFFD and get no reverse entry.
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, uchar> fromUnicode;

    Cp1251Table()
    {
        // If iconv_open fails, every byte maps to U+FFFD and the reverse map stays empty, so
        // toCp1251 transliterates every non-ASCII character.
        iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1251");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char32_t out = 0xFFFD;
            char *inPtr = &in;
            size_t inLeft = 1;
            char *outPtr = reinterpret_cast<char *>(&out);
            size_t outLeft = sizeof out;
            if (cd == iconv_t(-1) || iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1))
                out = 0xFFFD;
            toUnicode[b] = out;
            if (out != 0xFFFD)
                fromUnicode.insert(out, uchar(b));
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
};

const Cp1251Table &table()
{
    // The table is built on first use and shared after that.
    static const Cp1251Table t;
    return t;
}

// Nearest Windows-1251 form of one character, from iconv's transliteration.
QByteArray transliterate(char32_t ch)
{
    // A converter is opened on each call; if it fails or yields no bytes, the result is "?".
    iconv_t cd = iconv_open("WINDOWS-1251//TRANSLIT", "UTF-32LE");
    if (cd == iconv_t(-1))
        return "?";
    char *inPtr = reinterpret_cast<char *>(&ch);
    size_t inLeft = sizeof ch;
    char buf[16];
    char *outPtr = buf;
    size_t outLeft = sizeof buf;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1) || outPtr == buf)
        return "?";
    return QByteArray(buf, outPtr - buf);
}

}  // namespace

bool inCp1251(char32_t ch)
{
    return ch < 0x80 || table().fromUnicode.contains(ch);  // ASCII is the code page's first half
}

QByteArray toCp1251(const QString &text, bool *exact)
{
    const auto &t = table();
    QByteArray out;
    out.reserve(text.size());
    bool allMapped = true;
    // ASCII passes unchanged, table characters give one byte, and any other character goes through
    // transliteration, which can give several bytes and sets *exact to false.
    for (char32_t ch : text.toUcs4()) {
        if (ch < 0x80) {
            out.append(char(ch));
            continue;
        }
        auto it = t.fromUnicode.constFind(ch);
        if (it != t.fromUnicode.constEnd()) {
            out.append(char(*it));
        } else {
            allMapped = false;
            out.append(transliterate(ch));
        }
    }
    if (exact)
        *exact = allMapped;
    return out;
}

QString fromCp1251(const QByteArray &bytes)
{
    const auto &t = table();
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const char32_t ch = t.toUnicode[uchar(b)];
        out.append(QChar(char16_t(ch)));  // the code page lies within the BMP
    }
    return out;
}

QString asCp1251(const QString &text)
{
    // The round trip shows the text as it will read after saving in the code page.
    return fromCp1251(toCp1251(text));
}

bool writeAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // After a short write, cancelling leaves the target untouched.
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

AtomicBatch::~AtomicBatch()
{
    // Temporary files that were never renamed into place are removed.
    for (const Pending &p : std::as_const(m_pending))
        QFile::remove(p.temporary);
}

namespace {

// Writes all of `bytes` to the descriptor.
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A call interrupted by a signal is retried; writing zero bytes counts as failure.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

}  // namespace

bool AtomicBatch::add(const QString &path, const QByteArray &bytes)
{
    // Plain system calls: a batch replaces thousands of pages at a time.
    const QByteArray target = QFile::encodeName(path);
    // The temporary file sits next to its target, so the rename stays in one folder; mkstemp fills
    // in the X characters.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        m_failed = path;
        return false;
    }
    // The file is recorded before it is written, so the destructor removes it even if writing
    // fails.
    m_pending.append({QFile::decodeName(temporary), path});
    // The new file keeps the old one's permissions, as a single replacement does.
    struct stat old
    { };
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    // The result of close is checked because write errors can first appear there.
    if (::close(fd) != 0 || !written) {
        m_failed = path;
        return false;
    }
    return true;
}

bool AtomicBatch::commit()
{
    // One failed add blocks the whole commit; its temporary files are then left for the destructor
    // to remove.
    if (!m_failed.isEmpty())
        return false;
    if (m_pending.isEmpty())
        return true;
    // Files are renamed in the order they were added; after a failed rename, those already renamed
    // stay replaced.
    while (!m_pending.isEmpty()) {
        const Pending p = m_pending.takeFirst();
        if (std::rename(QFile::encodeName(p.temporary).constData(), QFile::encodeName(p.target).constData()) != 0) {
            QFile::remove(p.temporary);
            m_failed = p.target;
            return false;
        }
    }
    return true;
}

bool writeUtf16Lines(const QString &path, const QStringList &lines, QString *error)
{
    return writeAtomic(path, encodeUtf16Lines(lines), error);
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

bool removeFile(const QString &path)
{
    QFile file(path);
    // A missing file gives false; owner write permission is set first so that read-only files can
    // be removed too.
    if (!file.exists())
        return false;
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return file.remove();
}

bool removeFolder(const QString &path)
{
    QDir dir(path);
    // A folder that does not exist gives false.
    return dir.exists() && dir.removeRecursively();
}

bool copyFile(const QString &from, const QString &to)
{
    auto bytes = readBytes(from);
    // The source must be a regular file, because it is opened through openRegular; the target is
    // replaced atomically.
    return bytes && writeAtomic(to, *bytes);
}

QStringList listFiles(const QString &folder)
{
    // Only names are returned, sorted, with hidden and system files included.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace textfile
