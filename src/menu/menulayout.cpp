/*
 * Rebuilds the current page's text link from the page-name box and sizes the menu frame around
 * every item, both in twips measured with the same layout fonts the canvas draws with.
 */
#include "menu/menumodel.h"

#include "app/twips.h"

#include "elements/fonts.h"
#include "menu/linkbreak.h"
#include "menu/textforms.h"

#include <QFontMetrics>

void MenuModel::LinkResize()
{
    TextLink *link = currentLink();
    if (!link)
        return;
    const int p = CurPage;
    // Makes entry p exist in each per-page list before MenuLinkWidth[p] is read and the HTML text
    // and name are stored.
    lists.growTo(p);
    if (pageNameBox.contains(QStringLiteral("  ")))
        pageNameBox = linkbreak::collapseBlanks(pageNameBox);
    const QString &name = pageNameBox;

    const QFont font = fonts::layoutFont(link->FontName, link->FontSize, link->FontBold, link->FontItalic);
    const int lineLength = linkbreak::lineLength(name, font, lists.MenuLinkWidth[p]);
    // A line length of zero leaves the whole name on one line.
    const QStringList lines = lineLength == 0 ? QStringList{name} : linkbreak::breakLines(name, lineLength);

    link->Caption = lines.join(QStringLiteral("\r\n"));
    link->Charset = 204;
    lists.MenuLinkHtml[p] = linkbreak::htmlText(lines);
    lists.MenuPageName[p] = name;

    // The label sizes itself to its caption.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    link->Width = float(widest * twips::PerPixel);
    // Pixels back to twips: two lines of a 13 px font give 2 × 13 × 15 = 390.
    link->Height = float(lines.size() * metrics.height() * twips::PerPixel);
    emit changed();
}

void MenuModel::MaxMenu()
{
    // With the default button pattern (180 + 855, 120 + 255) and one link at Left 250 with width
    // 1500, the reach is 1750 by 400, so the frame becomes 1850 by 550.
    qint64 width = 1000, height = 400;
    auto reach = [&](double right, double bottom) {
        width = qMax<qint64>(width, textforms::roundHalfEven(right));
        height = qMax<qint64>(height, textforms::roundHalfEven(bottom));
    };
    auto reachButton = [&](const ButtonLink &b) { reach(double(b.Left) + b.Width, double(b.Top) + b.Height); };
    reachButton(buttonPattern);
    for (const ButtonLink &button : std::as_const(BtnLinks))
        reachButton(button);
    // A link reaches as far as its width, or its widest line where a line
    // comes out wider, so the frame holds all of its text, as the page's menu does.
    for (auto it = LbLinks.cbegin(); it != LbLinks.cend(); ++it) {
        if (it->Visible)
            reach(double(it->Left) + qMax(double(lists.MenuLinkWidth.value(it.key())), double(it->Width)),
                  double(it->Top) + it->Height);
    }
    Frame1.Width = float(width + 100);
    Frame1.Height = float(height + 150);
    emit changed();
}
