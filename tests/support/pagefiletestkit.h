#pragma once

#include "pagekit.h"

#include <QStringList>

#include <ostream>

// Pieces of the page file tests.

// Lets failing expectations and their messages show texts readably.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text;
}
inline std::ostream &operator<<(std::ostream &os, const ElementRef &r)
{
    return os << kindTag(r.kind) << '(' << r.index << ')';
}

inline const QString Separator = QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~");
inline const QString EndOfText = QStringLiteral("~$#%ЪЪ№ /endTEXT/ №ЪЪ%#$~");

// A page file's record: the separator, the tag and the lines, then five empty lines.
inline QStringList record(const QString &tag, const QStringList &lines)
{
    return QStringList{Separator, tag} + lines + QStringList(5, QString());
}

inline QStringList menuRecord(const QString &title = QStringLiteral("Заголовок страницы"))
{
    return record(QStringLiteral("Menu"),
                  {"480", "360.5", "13499135", "LemonChiffon", title, "k1", "k2", "", "k4", "k5", "k6"});
}

// The page file lines of the whole file.
inline QStringList pageLines(const QList<QStringList> &records, const QStringList &header = {"65535", "Yellow"})
{
    QStringList lines = header;
    for (const QStringList &r : records)
        lines += r;
    return lines;
}

// A page document on a test site, with the menu read for `page`.
struct OpenedPage
{
    QuietMenuHost host;
    PageDocument doc;
    PageOpen opened;

    OpenedPage(const TestSite &site, int page, const QString &path = QString())
        : doc(site.paths(), host), opened(openPage(doc, page, path.isEmpty() ? site.paths().pageFile(page) : path))
    { }
};
