/*
 * Holds the line tables of the text window and the text line, each built once as a function-local
 * static and returned by reference. Most entries bind a member through a Lines helper. The text
 * window's label heading also covers NOlebl. The text line's table ends with runningLine, a custom
 * entry that writes the running flag as text and, on reading, can only switch it on and derive the
 * line's pixel width from Width.
 */
#include "editor/editortexts.h"
#include "editor/pagerecords.h"

// The records of the text window (TxtBoxes) and the text line (Lenta).
namespace pagerecords {

const RecordTable<TextWindow> &txtBoxesRecord()
{
    using L = Lines<TextWindow>;
    using E = TextWindow;
    // Height comes first here, while Top comes much later, after the text sizes; the order is the
    // record's and must stay.
    static const RecordTable<TextWindow> table{
        L::single(&E::Height),
        L::place(&E::Left, &E::T_PozLeft),
        L::colour(&E::T_BackColor),
        L::boolean(&E::T_Lbl_FontBold),
        L::boolean(&E::T_Lbl_FontItalic),
        L::text(&E::T_Lbl_FontName),
        L::integer(&E::T_Lbl_FontSize, FontSize),
        L::colour(&E::T_Lbl_ForeColor),
        L::text(&E::T_Lbl_H_ForeColor),
        L::colour(&E::T_Lbl_BackColor),
        L::text(&E::T_Lbl_H_BackColor),
        L::heading(&E::T_Lbl_txt, &E::NOlebl),
        L::boolean(&E::T_TxBox_Active),
        L::integer(&E::T_TxBox_Style),
        L::colour(&E::T_Txt_BackColor),
        L::text(&E::T_TxtH_BackColor),
        L::integer(&E::T_Txt_Charset),
        L::boolean(&E::T_Txt_FontBold),
        L::boolean(&E::T_Txt_FontItalic),
        L::text(&E::T_Txt_FontName),
        L::integer(&E::T_Txt_FontSize, FontSize),
        L::colour(&E::T_Txt_ForeColor),
        L::text(&E::T_TxtH_ForeColor),
        L::whole(&E::T_Txt_Height),
        L::whole(&E::T_Txt_Weidth),
        L::place(&E::Top, &E::T_PozTop),
        L::boolean(&E::Visible),
        L::single(&E::Width),
        L::integer(&E::T_Lbl_FnI),
        L::integer(&E::T_Txt_FnI),
        L::textBlock(&E::T_Text),
    };
    return table;
}

namespace {

// "True" makes the line a running line as wide as the element (whole pixels);
// any other value leaves it as it was.
Field<TextLine> runningLine()
{
    // Writing gives textforms::boolean's text for L_Run. Reading compares the exact text with
    // case, so "true" or "1" leave the flag as it was, and no value can clear a flag already set.
    return Lines<TextLine>::access<TextForm>([](const TextLine &e) { return textforms::boolean(e.L_Run); },
                                             [](TextLine &e, const QString &v) {
                                                 if (v != u"True")
                                                     return;
                                                 e.L_Run = true;
                                                 // Width is in twips, divided by 15 to give pixels. A
                                                 // Width of 3000 gives 200, and 3010 rounds to 3010
                                                 // and also gives 200, since the remainder is
                                                 // dropped.
                                                 e.L_Width = textforms::roundHalfEven(e.Width) / 15;
                                             });
}

}  // namespace

const RecordTable<TextLine> &lentaRecord()
{
    using L = Lines<TextLine>;
    using E = TextLine;
    static const RecordTable<TextLine> table{
        L::text(&E::L_Text),
        L::colour(&E::L_Txt_BackColor),
        L::text(&E::L_H_BackColor),
        L::integer(&E::L_Txt_Charset),
        L::boolean(&E::L_Txt_FontBold),
        L::boolean(&E::L_Txt_FontItalic),
        L::text(&E::L_Txt_FontName),
        L::integer(&E::L_Txt_FontSize, FontSize),
        L::colour(&E::L_Txt_ForeColor),
        L::text(&E::L_H_ForeColor),
        L::whole(&E::L_Txt_Width),
        L::single(&E::Height),
        L::place(&E::Top, &E::L_PozTop),
        L::place(&E::Left, &E::L_PozLeft),
        L::single(&E::Width),
        L::text(&E::L_URL),
        L::boolean(&E::L_Txt_FontU),
        L::integer(&E::L_Txt_FontNamI),
        runningLine(),
    };
    return table;
}

}  // namespace pagerecords
