/*
 * Builds the HTML of the guestbook's visitor form: a posting form aimed at GbCa(1), laid out as an
 * absolutely positioned table. Its cell, border, field and scrollbar colours come from GbCa
 * values, and its captions come from GbLine(1) to GbLine(6). Its position is GbLeft and GbTop
 * divided by 15. The lines are joined with CRLF.
 */
#include "guestbook/gbnumbers.h"
#include "elements/fonts.h"
#include "guestbook/guestbook.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The visitor form placed on the page where the preview stood on the canvas.
QString Guestbook::GBform() const
{
    const QString c12 = GbCa(12), c13 = GbCa(13), c14 = GbCa(14), c15 = GbCa(15), c16 = GbCa(16), c17 = GbCa(17),
                  c18 = GbCa(18), c19 = GbCa(19), c22 = GbCa(22);
    const QString width = QString::number(GbWidh());
    // Fonts named with the face the canvas preview draws and their kind.
    const QString verdana = fonts::cssFamily(u"verdana"_s);
    // Division by 15 rounds halves to even, but because 2*r is always even and 15 is odd, an exact
    // half never occurs. For example, GbLeft 322 gives 21 (21.47), and GbTop 300 gives 20 + 70 =
    // 90.
    const long long left = gbnumbers::roundHalfEven(GbLeft(), 15);
    const long long top = gbnumbers::roundHalfEven(GbTop(), 15) + 70;

    const QString fieldStyle = u"background-color: "_s + c19 + u"; border: "_s + c16 + u" 1 solid; color: "_s + c22;
    // The style ends with "width: " so each caller appends its own width, 90% or 40%.
    const QString boxStyle = fieldStyle + u"; font-size: 15px; width: "_s;
    const QString areaStyle = fieldStyle + u"; font-family: "_s + fonts::cssFamily(u"arial"_s)
                              + u"; font-size: 13px; height: 100px; width: 90%"_s + u"; scrollbar-3dlight-color: "_s
                              + c14 + u"; scrollbar-arrow-color: "_s + c17 + u"; scrollbar-darkshadow-color: "_s + c17
                              + u"; scrollbar-face-color: "_s + c12 + u"; scrollbar-highlight-color: "_s + c15
                              + u"; scrollbar-shadow-color: "_s + c14 + u"; scrollbar-track-color: "_s + c15;
    const QString buttonStyle =
        u"background-color: "_s + c17 + u"; border-color: "_s + c16 + u"; font-size: 13px; height: 22px; width: 90px"_s;

    // A caption cell: bold wraps the text first, and a required field then gets the asterisk in
    // front, outside the bold.
    auto caption = [&](const QString &text, bool required, bool bold) {
        QString inner = bold ? u"<b>"_s + text + u"</b>"_s : text;
        if (required)
            inner = u"*&nbsp;"_s + inner;
        return u"<td align=right width=\"40%\" bgcolor="_s + c12 + u"><font color="_s + c13 + u" face=\""_s + verdana
               + u"\" size=2>"_s + inner + u"</font></td>"_s;
    };
    // A row holding a caption and a one-line field called name, limited to FieldMaxLength
    // characters.
    auto textRow = [&](const QString &text, bool required, bool bold, const QString &name) {
        return u"<tr>"_s + caption(text, required, bold) + u"<td width=\"60%\" bgcolor="_s + c12
               + u">&nbsp;&nbsp;<input type=text name="_s + name + u" maxlength="_s + QString::number(FieldMaxLength)
               + u" style=\""_s + boxStyle + u"90%\"></td></tr>"_s;
    };

    QStringList lines;
    // The empty first entry makes the joined text begin with a CRLF.
    lines << QString();
    lines << u"<form action="_s + GbCa(1) + u" method=post>"_s;
    // The hidden field a66 with the value a2 is posted with every submission.
    lines << QStringLiteral("<input name=a66 type=hidden value=a2>");
    lines << u"<table bgcolor="_s + c16 + u" border=1 bordercolor="_s + c14 + u" cellpadding=1 cellspacing=0 width="_s
                 + width + u" style=\"position: absolute; left:"_s + QString::number(left) + u"px; top:"_s
                 + QString::number(top) + u"px \">"_s;
    lines << QStringLiteral("<tr><td>");
    // The inner table fills the outer one, which is then GbWidh pixels wide
    // with its border, as the canvas shows the form.
    lines << u"<table border=0 cellpadding=2 cellspacing=0 width=\"100%\">"_s;
    lines << u"<tr><td colspan=2 align=center bgcolor="_s + c17 + u"><font color="_s + c18 + u" face=\""_s + verdana
                 + u"\" size=2><b>"_s + GbLine(1) + u"</b></font></td></tr>"_s;
    lines << u"<tr><td colspan=2 bgcolor="_s + c12 + u">&nbsp;</td></tr>"_s;
    // Rows appear in this order, not in field-name order: a33, a34, a37, a36, a35; a33 and a37 are
    // the required, bold ones.
    lines << textRow(GbLine(2), true, true, QStringLiteral("a33"));
    lines << textRow(QStringLiteral("E-Mail"), false, false, QStringLiteral("a34"));
    lines << textRow(GbLine(5), true, true, QStringLiteral("a37"));
    lines << textRow(GbLine(4), false, false, QStringLiteral("a36"));
    lines << textRow(GbLine(3), false, false, QStringLiteral("a35"));
    lines << u"<tr><td colspan=2 align=center bgcolor="_s + c12 + u"><font color="_s + c13 + u" face=\""_s + verdana
                 + u"\" size=2>*&nbsp;<b>"_s + GbLine(6) + u"</b></font><br>"_s;
    // The text area a38 gets a fixed 100px height and a 90% width from areaStyle.
    lines << u"<textarea name=a38 cols=28 rows=5 style=\""_s + areaStyle + u"\"></textarea></td></tr>"_s;
    // The ICQ field takes at most 9 characters, and its key handler refuses key codes below 46 or
    // above 57.
    lines << u"<tr>"_s + caption(QStringLiteral("ICQ"), false, false) + u"<td width=\"60%\" bgcolor="_s + c12
                 + u">&nbsp;&nbsp;<input type=text name=a39 maxlength=9"
                   u" onkeypress=\"var k=event.keyCode||event.which; return !(k<46||k>57);\" style=\""_s
                 + boxStyle + u"40%\"></td></tr>"_s;
    // The footnote and the buttons share one cell, and the font opened here closes after the
    // button row.
    lines << u"<tr><td colspan=2 bgcolor="_s + c12 + u"><font color="_s + c13 + u" face=\""_s + verdana
                 + u"\" size=1>&nbsp;&nbsp;*&nbsp;обязательные поля<br>"_s;
    lines << u"<center>&nbsp;&nbsp;<input type=submit name=a70 value=\"Отправить\" style=\""_s + buttonStyle
                 + u"\">&nbsp;&nbsp;<input type=reset value=\"Сброс\" style=\""_s + buttonStyle
                 + u"\"></center></font><p></p></td></tr>"_s;
    // These lines close, in order, the inner table, the outer cell and row, the outer table and
    // the form.
    lines << QStringLiteral("</table>");
    lines << QStringLiteral("</td></tr>");
    lines << QStringLiteral("</table>");
    lines << QStringLiteral("</form>");
    return lines.join(QStringLiteral("\r\n"));
}
