#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class PageDocument;
struct ElementRef;

// The page's HTML file in the web folder: a head, a body written in the browser
// by a small script from character codes, the guestbook form when the page
// holds one, and the menu marker after which the site menu is spliced in.

// The character-code form of a text: every UTF-16 code unit as a signed 16-bit
// decimal number followed by "!" ("<B" -> "60!66!", U+FFFF -> "-1!").
QString HTML_cod(const QString &text);

// The six keyword fields, each followed by one blank, trailing blanks removed
// ("a", "", "b" -> "a  b").
QString keywordText(const std::array<QString, 6> &keywords);

// The seven head lines, joined by CR LF. Title and keywords stand as typed,
// with &, <, > and " escaped so that they stay text.
QString headText(const QString &title, const std::array<QString, 6> &keywords);

// The visible elements in the order their fragments are written: four passes
// over the control order, pictures; pictures with text and text windows;
// banners; text lines. The browser stacks them in this order.
QList<ElementRef> publishingOrder(const PageDocument &page);

// "<BODY bgcolor=" colour ">" and the fragment of every visible element, in
// four passes over the control order: pictures; pictures with text and text
// windows; banners; text lines. Each element first gets its place as whole
// twips, its picture path pointed at its copy in the web folder, the page
// colour for "window" colours (given back afterwards, with the element laid
// out again so that the canvas looks as before).
QString bodyText(PageDocument &page);

// The whole HTML file as it is written, Windows-1251 with CR LF line ends. The
// body leaves the element models as bodyText() does.
QByteArray pageHtml(PageDocument &page);

// SaveHTML: writes the page's HTML file (index.html or <n>.html) whole and,
// when the guestbook is visible, the guestbook's two scripts and support files
// (CopyGuestbookScripts). The menu is not spliced here. Empty on success,
// otherwise the message naming the file or folder that failed; a file that
// could not be written keeps its old content.
QString SaveHTML(PageDocument &page);
