#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

// The file layer: UTF-16 text files (little-endian, byte-order mark, CR LF line
// ends) for pages, templates and the menu; Windows-1251 text for HTML pages,
// scripts and template captions; whole-file atomic writes; small folder helpers.
namespace textfile {

// UTF-16 LE with byte-order mark; every line followed by CR LF.
QByteArray encodeUtf16Lines(const QStringList &lines);

// Decodes UTF-16 bytes: a little-endian byte-order mark is skipped, a big-endian
// one switches the byte order, no mark means little-endian. An odd last byte is dropped.
QString decodeUtf16(const QByteArray &bytes);

// Splits text into lines ended by CR LF (a lone LF ends a line too). A last line
// without a line end is still a line; text ending in a line end adds no empty line.
QStringList splitLines(const QString &text);

// Reads a whole UTF-16 text file; nothing when it cannot be opened.
std::optional<QString> readUtf16(const QString &path);

// Line reader over a UTF-16 text file, mirroring read-line / end-of-file tests.
class LineReader
{
public:
    explicit LineReader(QStringList lines) : m_lines(std::move(lines)) { }
    static std::optional<LineReader> open(const QString &path);

    bool atEnd() const { return m_next >= m_lines.size(); }
    // Reads the next line; false (and an empty line) past the end.
    bool readLine(QString &line);
    int lineNumber() const { return m_next; }  // lines read so far

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

// Windows-1251. Characters outside the code page become their nearest plain form
// (transliteration) or '?'; *exact tells whether every character was mapped.
QByteArray toCp1251(const QString &text, bool *exact = nullptr);
// Whether a character has a Windows-1251 byte.
bool inCp1251(char32_t ch);
// Bytes that Windows-1251 leaves undefined become U+FFFD.
QString fromCp1251(const QByteArray &bytes);
// The text as Windows-1251 carries it: each character replaced by what
// toCp1251 writes for it (fullwidth "＇" becomes "'"). Escaping done on this
// form sees the characters that will stand in the file.
QString asCp1251(const QString &text);

// Writes the file whole into a temporary file beside it and renames it over the
// old one; on any failure the old file stays as it was.
bool writeAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);
bool writeUtf16Lines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Replaces many files at once, each whole: every new content goes into a
// temporary file beside its file, and commit() renames each over its file.
// Unlike writeAtomic, no file is flushed to the disk one by one (the file
// system writes a renamed file's data before the rename itself). Until
// commit(), and when a write fails, no file is touched; temporaries not
// committed are removed.
class AtomicBatch
{
public:
    AtomicBatch() = default;
    AtomicBatch(const AtomicBatch &) = delete;
    AtomicBatch &operator=(const AtomicBatch &) = delete;
    ~AtomicBatch();

    // Writes the temporary file of `path`; false when it cannot be written.
    bool add(const QString &path, const QByteArray &bytes);
    // False when a file could not be renamed; the files before it are replaced.
    bool commit();
    // The file whose write or rename failed.
    const QString &failedPath() const { return m_failed; }

private:
    struct Pending
    {
        QString temporary;
        QString target;
    };
    QList<Pending> m_pending;
    QString m_failed;
};

// Opens a regular file (or a link to one) for reading. A folder, FIFO, device
// or socket is refused without waiting: opening a FIFO would wait for a writer.
bool openRegular(QFile &file);
// The whole of a regular file; nothing for anything else.
std::optional<QByteArray> readBytes(const QString &path);

bool exists(const QString &path);  // file or folder
bool isFolder(const QString &path);
bool makeFolder(const QString &path);                   // with missing parents
bool removeFile(const QString &path);                   // read-only files too
bool removeFolder(const QString &path);                 // with everything in it
bool copyFile(const QString &from, const QString &to);  // replaces the target
QStringList listFiles(const QString &folder);           // names of plain files, sorted

}  // namespace textfile
