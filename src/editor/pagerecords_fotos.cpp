/*
 * Builds the ordered line table of the picture-with-text element, one entry per record line, each
 * tying a PictureText member to a line form: clamped size, integer, colour, text, boolean, real,
 * whole, single, place or text block. The pictureLine entry ties the path, code, load flag, write
 * flag and picture members together under the Fotos kind. The table is a function-local static,
 * built on the first call and then shared by every caller.
 */
#include "editor/editortexts.h"
#include "editor/pagerecords.h"

// The record of the picture with text (Fotos).
namespace pagerecords {

const RecordTable<PictureText> &fotosRecord()
{
    using L = Lines<PictureText>;
    using E = PictureText;
    // The entries keep this order, so moving one changes which member each line of the record goes
    // to.
    static const RecordTable<PictureText> table{
        L::clamped(&E::F_ImageHeight, ShownPictureSide),
        L::clamped(&E::F_ImageWidth, ShownPictureSide),
        L::integer(&E::F_Img_Style),
        L::colour(&E::F_Lbl_BackColor),
        L::text(&E::F_Lbl_H_BackColor),
        L::boolean(&E::F_Lbl_FontBold),
        L::boolean(&E::F_Lbl_FontItalic),
        L::text(&E::F_Lbl_FontName),
        L::integer(&E::F_Lbl_FontSize, FontSize),
        L::colour(&E::F_Lbl_ForeColor),
        L::text(&E::F_Lbl_H_ForeColor),
        L::text(&E::F_Lbl_Text),
        pictureLine<E>(ElementKind::Fotos, editortexts::NoPictureTextPicture, &E::F_PictPath, &E::F_PictCOD,
                       &E::F_LoadPict, &E::F_WriteImg, &E::picture),
        L::real(&E::F_Proportion),
        L::whole(&E::F_size, PictureTextSide),
        L::integer(&E::F_Style),
        L::colour(&E::F_Txt_BackColor),
        L::text(&E::F_TxtH_BackColor),
        L::integer(&E::F_Txt_Charset),
        L::boolean(&E::F_Txt_FontBold),
        L::boolean(&E::F_Txt_FontItalic),
        L::text(&E::F_Txt_FontName),
        L::integer(&E::F_Txt_FontSize, FontSize),
        L::colour(&E::F_Txt_ForeColor),
        L::text(&E::F_TxtH_ForeColor),
        L::integer(&E::F_Txt_PozRt),
        L::whole(&E::F_Txt_Width),
        L::whole(&E::F_TxtSize),
        L::single(&E::Height),
        L::place(&E::Top, &E::F_PozTop),
        L::place(&E::Left, &E::F_PozLeft),
        L::single(&E::Width),
        L::integer(&E::F_Lbl_FntI),
        L::integer(&E::F_Txt_FntI),
        L::textBlock(&E::F_Text),
    };
    return table;
}

}  // namespace pagerecords
