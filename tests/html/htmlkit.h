#pragma once

#include "app/textfile.h"
#include "pagekit.h"

#include <QRegularExpression>
#include <QStringList>

// Shared pieces of the HTML writer and site builder tests.

// A page of a test site opened as the editor opens it: the menu for `number`,
// then its page file (none yet for a new page).
struct TestPage : HeadlessPage
{
    TestPage(const TestSite &site, int number) : HeadlessPage(site.paths(), number) { }

    // A short name, a title and a first keyword, as a page needs them to be saved.
    void describe(const QString &name, const QString &title = QStringLiteral("Заголовок"))
    {
        doc.menu.pageNameChanged(name);
        doc.PageTitle = title;
        doc.PageKeyW[0] = QStringLiteral("ключ");
    }

    template <class Element>
    Element &add(ElementKind kind, int index)
    {
        return *static_cast<Element *>(doc.create(kind, index));
    }
};

// The lines of a Windows-1251 file written with CR LF.
inline QStringList htmlLines(const TestSite &site, const QString &relative)
{
    return textfile::splitLines(textfile::fromCp1251(site.readBytes(relative)));
}

// What the page's script writes into the browser: the codes of line 9 turned
// back into text, as the decoder does it (the result starts with one blank).
inline QString decodedBody(const QStringList &lines)
{
    static const QRegularExpression codes(QStringLiteral("var str=\"([-0-9!]*)\";"));
    const QRegularExpressionMatch m = codes.match(lines.value(8));
    if (!m.hasMatch())
        return QStringLiteral("<no script>");
    QString out = QStringLiteral(" ");
    for (const QString &code : m.captured(1).split(u'!', Qt::SkipEmptyParts))
        out += QChar(char16_t(code.toInt()));
    return out;
}
