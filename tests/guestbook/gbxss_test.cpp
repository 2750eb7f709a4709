// Well-known script injection payloads posted into every field of the guestbook:
// no page the script prints may carry one as markup.
#include "gbserver.h"

#include "guestbook/gbpassword.h"
#include "guestbook/guestbook.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Payloads is used twice: checkMarkup must flag each one when it is wrapped unescaped in text or
// an attribute value, and no page the server returns may contain any of them verbatim.
const char *const Payloads[] = {
    "<script>alert(1)</script>",
    "<img src=x onerror=alert(1)>",
    "<svg onload=alert(1)>",
    "\"><script>alert(1)</script>",
    "'><script>alert(1)</script>",
    "<body onload=alert(1)>",
    "<iframe src=\"javascript:alert(1)\"></iframe>",
    "<a href=\"javascript:alert(1)\">x</a>",
    "\" onmouseover=\"alert(1)",
    "' onmouseover='alert(1)",
    "<input autofocus onfocus=alert(1)>",
    "<details open ontoggle=alert(1)>",
    "<marquee onstart=alert(1)>",
    "<video><source onerror=alert(1)>",
    "<audio src=x onerror=alert(1)>",
    "<object data=\"javascript:alert(1)\">",
    "<embed src=\"javascript:alert(1)\">",
    "<math><mtext><table><mglyph><style><img src=x onerror=alert(1)>",
    "<scr<script>ipt>alert(1)</scr</script>ipt>",
    "<ScRiPt>alert(1)</sCrIpT>",
    "<img src=\"x\" onerror=\"alert(String.fromCharCode(88,83,83))\">",
    "</textarea><script>alert(1)</script>",
    "</title><script>alert(1)</script>",
    "<style>@import'javascript:alert(1)';</style>",
    "<div style=\"background:url(javascript:alert(1))\">",
    "<meta http-equiv=\"refresh\" content=\"0;url=javascript:alert(1)\">",
    "<form action=\"javascript:alert(1)\"><input type=submit>",
    "<base href=\"javascript:alert(1)//\">",
    "<link rel=stylesheet href=\"javascript:alert(1)\">",
    "<?php echo 'alert(1)'; ?>",
    "<!--<img src=\"--><img src=x onerror=alert(1)//\">",
    "<svg><script>alert&#40;1&#41;</script>",
    "<a href=\"&#106;avascript:alert(1)\">x</a>",
    "<img src=x:alert(alt) onerror=eval(src) alt=0>",
    "\"><img src=x onerror=alert(1)>|",
    "<b onmouseover=alert(1)>hover</b>",
    "<table background=\"javascript:alert(1)\">",
    "\"><svg/onload=alert(1)>",
};

// Tags and attributes the script itself writes.
const QSet<QByteArray> OwnTags = {"html", "head",   "meta", "title", "body",     "style", "a",
                                  "img",  "font",   "b",    "br",    "table",    "tr",    "td",
                                  "div",  "center", "form", "input", "textarea", "hr",    "p"};
// Event attributes the script writes itself. Any other name starting with "on" fails the check,
// and these two fail as well if their value contains alert.
const QSet<QByteArray> OwnHandlers = {"onkeypress", "onclick"};

// Numeric and the basic named entities decoded, as a browser reads an attribute.
QByteArray decodeEntities(const QByteArray &value)
{
    // Each '&' that has a ';' somewhere after it is tried as an entity. Every other byte is copied
    // unchanged.
    QByteArray out;
    for (int i = 0; i < value.size(); ++i) {
        // indexOf searches the whole rest of the value, so a distant ';' still makes name cover
        // all the text in between. Such a name usually fails both tests below and falls to the
        // copy branch.
        const int semi = value[i] == '&' ? value.indexOf(';', i) : -1;
        if (semi < 0) {
            out += value[i];
            continue;
        }
        // name excludes the '&' and the ';', so "&#106;" gives "#106".
        const QByteArray name = value.mid(i + 1, semi - i - 1);
        bool ok = false;
        int code = 0;
        // "#x6a" is parsed in base 16 and "#106" in base 10, and both give 106, which becomes 'j'.
        if (name.startsWith("#x") || name.startsWith("#X"))
            code = name.mid(2).toInt(&ok, 16);
        else if (name.startsWith('#'))
            code = name.mid(1).toInt(&ok);
        // named is rebuilt for every candidate entity, and only these five names are decoded.
        const QMap<QByteArray, char> named = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        // A failed parse or a code outside 1..127 is not decoded as a number. The name is then
        // tried as a named entity, and if that fails too the '&' is kept as a literal character.
        if (ok && code > 0 && code < 128)
            out += char(code);
        else if (named.contains(name))
            out += named.value(name);
        else {
            // Only the '&' is emitted and the scan resumes at the next byte, so the rest of an
            // unknown entity is copied as ordinary text.
            out += value[i];
            continue;
        }
        // i moves to the ';' and the loop's ++i continues after it.
        i = semi;
    }
    return out;
}

// True when the value, after entity decoding and lowercasing, and with every byte up to and
// including space removed, begins with "javascript:". For example "&#106;avascript:alert(1)"
// becomes "javascript:alert(1)" and is reported. The one value allowed is
// javascript:history.back(), compared after the same stripping.
bool startsScript(const QByteArray &value)
{
    QByteArray v;
    // The unsigned cast keeps bytes above 127, so UTF-8 text survives, while tabs, newlines,
    // spaces and control bytes are dropped. This means "java\tscript:" is caught as well.
    for (char c : decodeEntities(value).toLower())
        if (static_cast<unsigned char>(c) > ' ')
            v += c;
    return v.startsWith("javascript:") && v != "javascript:history.back()";
}

// Every tag of a page: its name, its attribute names and the values that start a
// script; a failure message for anything the script does not write itself.
QString checkMarkup(const QByteArray &page)
{
    // i is the scan position. Each round finds the next '<', parses the tag, and then resumes at
    // k, the end of that tag's attributes.
    int i = 0;
    while ((i = page.indexOf('<', i)) >= 0) {
        ++i;
        // A '<' as the page's last byte ends the scan without a failure.
        if (i >= page.size())
            break;
        const char first = page[i];
        // Any "<!" or "<?" fails outright, which catches the comment-wrapped and PHP payloads.
        if (first == '!' || first == '?')
            return QStringLiteral("a comment or processing instruction at %1").arg(i);
        const bool closing = first == '/';
        int j = closing ? i + 1 : i;
        // A '<' that is not followed by a letter, after an optional '/', is skipped, and the scan
        // continues just after it.
        if (j >= page.size() || !std::isalpha(static_cast<unsigned char>(page[j])))
            continue;  // a '<' that starts no tag
        int k = j;
        // The tag name is the run of letters and digits, so "svg/onload" gives "svg". The '/' is
        // then skipped as a separator.
        while (k < page.size() && std::isalnum(static_cast<unsigned char>(page[k])))
            ++k;
        const QByteArray tag = page.mid(j, k - j).toLower();
        const QString where = QString::fromLatin1(tag);
        // Closing tags are checked too, so "</script>" fails as an unknown tag.
        if (!OwnTags.contains(tag))
            return QStringLiteral("unexpected tag <%1>").arg(where);
        // Attributes up to the closing '>', quoted values skipped.
        while (k < page.size() && page[k] != '>') {
            // Whitespace and '/' both separate attributes. Skipping '/' exposes onload as a name
            // in "<svg/onload=...>".
            if (std::isspace(static_cast<unsigned char>(page[k])) || page[k] == '/') {
                ++k;
                continue;
            }
            int nameEnd = k;
            // A name ends only at whitespace, '=' or '>', so quotes or a '<' inside it remain part
            // of the name and are caught below.
            while (nameEnd < page.size() && !std::isspace(static_cast<unsigned char>(page[nameEnd]))
                   && page[nameEnd] != '=' && page[nameEnd] != '>')
                ++nameEnd;
            const QByteArray name = page.mid(k, nameEnd - k).toLower();
            k = nameEnd;
            QByteArray value;
            if (k < page.size() && page[k] == '=') {
                ++k;
                // A quoted value ends at the next matching quote. If no closing quote exists, the
                // page fails.
                if (k < page.size() && (page[k] == '"' || page[k] == '\'')) {
                    const char quote = page[k];
                    const int end = page.indexOf(quote, k + 1);
                    if (end < 0)
                        return QStringLiteral("unterminated value in <%1>").arg(where);
                    value = page.mid(k + 1, end - k - 1);
                    k = end + 1;
                } else {
                    // An unquoted value runs to the next whitespace or '>'.
                    int end = k;
                    while (end < page.size() && !std::isspace(static_cast<unsigned char>(page[end]))
                           && page[end] != '>')
                        ++end;
                    value = page.mid(k, end - k);
                    k = end;
                }
            }
            const QString attribute = QString::fromLatin1(name);
            // A name containing alert, '<' or a quote can only come from payload text that has
            // broken out of a value or out of text.
            if (name.contains("alert") || name.contains('<') || name.contains('"') || name.contains('\''))
                return QStringLiteral("attribute %1 in <%2>").arg(attribute, where);
            // Any event attribute other than the script's own fails, whatever its value.
            if (name.startsWith("on") && !OwnHandlers.contains(name))
                return QStringLiteral("handler %1 in <%2>").arg(attribute, where);
            // http-equiv fails on any tag. The script's own handlers fail only when their value
            // mentions alert.
            if (name == "http-equiv" || (OwnHandlers.contains(name) && value.contains("alert")))
                return QStringLiteral("%1 in <%2>").arg(attribute, where);
            // For style and content the scheme is searched anywhere in the value, as in
            // url(javascript:...) or "0;url=javascript:...".
            if ((name == "style" || name == "content") && decodeEntities(value).toLower().contains("javascript:"))
                return QStringLiteral("script in %1 of <%2>").arg(attribute, where);
            // Attributes holding an address fail when their value begins with the scheme. The
            // message quotes the raw value.
            if ((name == "href" || name == "src" || name == "action" || name == "background") && startsScript(value))
                return QStringLiteral("script address %1").arg(QString::fromLatin1(value));
        }
        // After an opening style tag, its contents up to "</style>" are checked as CSS. The scan
        // later reaches the closing tag, which passes as "style".
        if (tag == "style" && !closing) {
            // Without a "</style>", end is -1, the length passed to mid is negative, and the check
            // covers the rest of the page.
            const int end = page.indexOf("</style>", k);
            const QByteArray css = page.mid(k, end - k).toLower();
            if (css.contains("javascript") || css.contains("@import") || css.contains("expression("))
                return QStringLiteral("script in a style block");
        }
        // The scan continues after the tag, so the bytes of a style block are also scanned as
        // markup.
        i = k;
    }
    // An empty string means the page passed.
    return {};
}

// Fails once for the first markup problem and once for each payload found verbatim, with where
// naming the page in the messages.
void expectClean(const QByteArray &page, const QString &where)
{
    const QString problem = checkMarkup(page);
    EXPECT_TRUE(problem.isEmpty()) << qPrintable(where) << ": " << qPrintable(problem);
    for (const char *payload : Payloads)
        EXPECT_FALSE(page.contains(payload)) << qPrintable(where) << " shows " << payload;
}

TEST(GbXss, PayloadsInEveryFieldStayText)
{
    Guestbook gb;
    gb.setGbCa(9, "0");  // the word filter would only hide part of the payloads
    GbServer server(gb);
    // The password file holds the hash of "secret", which the administrator login below uses.
    server.write("passwd.php", gbpassword::passwdFile(*gbpassword::hash("secret")));
    ASSERT_TRUE(server.start(4));

    // The checker itself catches an unescaped payload.
    for (const char *payload : Payloads) {
        // Each payload must be flagged in at least one of three settings: element text, a
        // double-quoted value or a single-quoted value. A payload the checker missed would make
        // the later page checks prove nothing.
        const bool caught = !checkMarkup(QByteArray("<p>") + payload + "</p>").isEmpty()
                            || !checkMarkup(QByteArray("<input value=\"") + payload + "\">").isEmpty()
                            || !checkMarkup(QByteArray("<input value='") + payload + "'>").isEmpty();
        EXPECT_TRUE(caught) << payload;
    }

    // n counts the posted payloads. n / 5 changes the client address every five posts, so the 38
    // payloads use clientAt(10) through clientAt(17).
    int n = 0;
    for (const char *payload : Payloads) {
        const QByteArray p(payload);
        // fields[1] is a33 and fields[2] is a34, and the two changes below rely on these
        // positions. a38 carries the payload twice, separated by CRLF.
        GbServer::Fields fields = {{"a66", "a2"}, {"a33", p}, {"a34", "x@example.com"}, {"a35", p},
                                   {"a36", p},    {"a37", p}, {"a38", p + "\r\n" + p},  {"a39", p},
                                   {"a70", p}};
        // Each address may post five records a minute.
        expectClean(server.post(fields, nullptr, p.left(60).replace('\n', ' '), clientAt(10 + n / 5)).body,
                    "confirmation");
        fields[2].second = p;  // the address check refuses it
        expectClean(server.post(fields).body, "address error");
        fields[1].second = "";
        expectClean(server.post(fields).body, "missing field error");
        ++n;
    }
    // Exactly one stored record per payload is required, so neither error post may store anything.
    ASSERT_EQ(server.records().size(), n);

    QMap<QByteArray, QByteArray> cookies;
    server.get("a66=a5", &cookies);
    const QByteArray admin = server.post({{"a66", "a6"}, {"a67", "secret"}}, &cookies).body;
    // The token taken from field a68 of the administrator page is sent with every comment post. An
    // empty token stops the test.
    const QByteArray token = fieldValue(admin, "a68");
    ASSERT_FALSE(token.isEmpty());

    // The administrator stores payloads through the comment form too.
    int number = n;
    // a30 takes the values n down to 1, one per payload.
    for (const char *payload : Payloads) {
        const QByteArray p(payload);
        GbServer::Fields fields = {
            {"a66", "a8"}, {"a68", token}, {"a30", QByteArray::number(number--)}, {"a70", cp("Добавить комментарий")}};
        // All eleven fields, a31 to a41, carry the same payload.
        for (const char *name : {"a31", "a32", "a33", "a34", "a35", "a36", "a37", "a38", "a39", "a40", "a41"})
            fields.append({name, p});
        expectClean(server.post(fields, &cookies).body, "comment confirmation");
    }
    // No stored record may contain the "<?" sequence.
    for (const QByteArray &line : server.records())
        EXPECT_FALSE(line.contains("<?"));

    // The start page with no query and three other pages are all fetched with the administrator
    // cookies.
    for (const QByteArray &query : {QByteArray(), QByteArray("a66=a5"), QByteArray("a66=addf"), QByteArray("a66=a7")})
        expectClean(server.get(query, &cookies).body, "page " + query);
    // Lists start at 0 and step by 10 while below n, so 0, 10, 20 and 30 for 38 records. Each
    // start is checked on the public list and on the administrator list.
    for (int s = 0; s < n; s += 10) {
        const QByteArray start = QByteArray::number(s);
        expectClean(server.get("a26=" + start, &cookies).body, "public list at " + start);
        expectClean(server.get("a66=a6&a26=" + start, &cookies).body, "administrator list at " + start);
    }
    // The PHP log must stay empty across every request above.
    EXPECT_EQ(server.phpLog(), QByteArray());
}

}  // namespace
