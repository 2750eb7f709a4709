#include "html/htmlwriter.h"

#include "app/textfile.h"
#include "editor/editortexts.h"
#include "editor/pagedocument.h"
#include "guestbook/gbfiles.h"
#include "html/htmltexts.h"
#include "menu/menuhtml.h"
#include "menu/menutexts.h"
#include "menu/textforms.h"

#include <QDir>

#include <functional>
#include <vector>

namespace {

const QString WindowColour = QStringLiteral("window");

// What the writer touches on one element: its whole-twip place, its picture
// path (none for the text kinds), its page colour (pictures with text and text
// windows), the colours that may say "window", and its rebuild and fragment.
struct Publishing
{
    qint32 *pozTop;
    qint32 *pozLeft;
    QString *picturePath = nullptr;
    QString *pageColour = nullptr;
    std::vector<QString *> colours;
    std::function<void()> rebuild;
    std::function<const QString &()> fragment;
};

Publishing publishing(Picture &e)
{
    return {&e.B_PozTop,
            &e.B_PozLeft,
            &e.B_PictPath,
            nullptr,
            {},
            [&e] { e.B_Resize(); },
            [&e]() -> const QString & { return e.B_HTML(); }};
}

Publishing publishing(PictureText &e)
{
    return {&e.F_PozTop,
            &e.F_PozLeft,
            &e.F_PictPath,
            &e.WEB_bgColor,
            {&e.F_Lbl_H_BackColor, &e.F_TxtH_BackColor},
            [&e] { e.F_Resize(); },
            [&e]() -> const QString & { return e.F_HTML(); }};
}

Publishing publishing(TextWindow &e)
{
    return {&e.T_PozTop,
            &e.T_PozLeft,
            nullptr,
            &e.WEB_bgColor,
            {&e.T_Lbl_H_BackColor, &e.T_TxtH_BackColor},
            [&e] { e.T_Resize(); },
            [&e]() -> const QString & { return e.T_HTML(); }};
}

Publishing publishing(Banner &e)
{
    return {&e.B_PozTop,
            &e.B_PozLeft,
            &e.B_PictPath,
            nullptr,
            {&e.B_Lbl_H_BackColor},
            [&e] { e.B_Resize(); },
            [&e]() -> const QString & { return e.B_HTML(); }};
}

Publishing publishing(TextLine &e)
{
    return {&e.L_PozTop,
            &e.L_PozLeft,
            nullptr,
            nullptr,
            {&e.L_H_BackColor},
            [&e] { e.L_Resize(); },
            [&e]() -> const QString & { return e.L_HTML(); }};
}

// Appends one element's fragment to the body, built at its place and with
// the page colour where it has none of its own.
void appendElement(const PageDocument &page, ElementRef ref, ElementBase &element, Publishing p, QString &body)
{
    *p.pozTop = textforms::roundHalfEven(element.Top);
    *p.pozLeft = textforms::roundHalfEven(element.Left);
    if (p.picturePath && !p.picturePath->isEmpty())
        *p.picturePath =
            page.webPath() + picturePrefix(ref.kind) + QString::number(ref.index) + '.' + QString::number(page.page());
    if (p.pageColour)
        *p.pageColour = page.PageColorName;
    std::vector<QString *> substituted;
    for (QString *colour : p.colours) {
        if (*colour == WindowColour) {
            *colour = page.PageColorName;
            substituted.push_back(colour);
        }
    }
    p.rebuild();
    body += p.fragment();
    if (substituted.empty())
        return;
    for (QString *colour : substituted)
        *colour = WindowColour;
    p.rebuild();  // the canvas shows the element as before
}

// A line of the plain part of the page (head, guestbook form) in Windows-1251.
// Characters outside the code page become numeric character references, as in
// the menu, so that none turns into markup on the way (fullwidth "＜" would be "<").
QByteArray line(const QString &text)
{
    return htmlBytes(text) + "\r\n";
}
QByteArray line(const char *text)
{
    return QByteArray(text) + "\r\n";
}

QString cannotWrite(const QString &path)
{
    return QString::fromUtf16(editortexts::CannotWrite).arg(QDir::toNativeSeparators(path));
}

}  // namespace

QString HTML_cod(const QString &text)
{
    QString out;
    out.reserve(text.size() * 6);
    for (QChar unit : text) {
        out += QString::number(qint16(unit.unicode()));
        out += u'!';
    }
    return out;
}

QString keywordText(const std::array<QString, 6> &keywords)
{
    QString text;
    for (const QString &keyword : keywords)
        text += keyword + u' ';
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString headText(const QString &title, const std::array<QString, 6> &keywords)
{
    using namespace htmltexts;
    return QStringList{QLatin1String(HeadOpen),
                       QLatin1String(TitleOpen) + title.toHtmlEscaped() + QLatin1String(TitleClose),
                       QLatin1String(KeywordsOpen) + keywordText(keywords).toHtmlEscaped()
                           + QLatin1String(KeywordsClose),
                       QLatin1String(Generator),
                       QLatin1String(Language),
                       QString(),
                       QLatin1String(HeadClose)}
        .join(QLatin1String("\r\n"));
}

QList<ElementRef> publishingOrder(const PageDocument &page)
{
    QList<ElementRef> order;
    const QList<ElementRef> visible = page.visibleElements();
    // The passes stack pictures lowest and text lines on top.
    for (int pass = 0; pass < HtmlPassCount; ++pass) {
        for (const ElementRef &ref : visible) {
            if (kindRow(ref.kind).htmlPass == pass)
                order.append(ref);
        }
    }
    return order;
}

QString bodyText(PageDocument &page)
{
    QString body = QLatin1String(htmltexts::BodyOpen) + page.PageColorName + u'>';
    for (const ElementRef &ref : publishingOrder(page))
        page.visit(ref, [&](auto &e) { appendElement(page, ref, e, publishing(e), body); });
    return body;
}

QByteArray pageHtml(PageDocument &page)
{
    using namespace htmltexts;
    QByteArray html = line(headText(page.PageTitle, page.PageKeyW));
    html += line(ScriptOpen);
    // The codes are plain digits, so the script line needs no conversion.
    html += DecoderHead;
    html += HTML_cod(bodyText(page)).toLatin1();
    html += line(DecoderTail);
    html += line(DecoderCall);
    if (page.Gbook.Visible)
        html += line(page.Gbook.GBform());
    html += line(menutexts::MenuMarker);
    return html;
}

QString SaveHTML(PageDocument &page)
{
    const SitePaths &paths = page.paths();
    if (!textfile::makeFolder(paths.wf()))
        return cannotWrite(paths.wf());
    const QString file = paths.htmlFile(page.page());
    if (!textfile::writeAtomic(file, pageHtml(page)))
        return cannotWrite(file);
    if (!page.Gbook.Visible)
        return {};
    QString failed;
    if (writeGuestbookScripts(paths, page.Gbook, SitePaths::htmlFileName(page.page()), &failed))
        return {};
    if (failed == paths.scr())
        return QString::fromUtf16(htmltexts::MissingScriptFolder).arg(QDir::toNativeSeparators(failed));
    return cannotWrite(failed);  // the file and the reason
}
