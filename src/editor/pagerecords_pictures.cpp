/*
 * Holds the line tables of the plain picture and the banner, each a function-local static built on
 * the first call and returned by reference. Both open with the clamped shown size. Each then has a
 * pictureLine entry that ties the path, code, load flag, write flag and picture members to its
 * element kind, with its own no-picture text. After that come proportion, size, the canvas
 * geometry and the lines only that kind has.
 */
#include "editor/editortexts.h"
#include "editor/pagerecords.h"

// The records of the picture element (JPics) and the banner (Banners).
namespace pagerecords {

const RecordTable<Picture> &jpicsRecord()
{
    using L = Lines<Picture>;
    static const RecordTable<Picture> table{
        L::clamped(&Picture::B_ImageHeight, ShownPictureSide),
        L::clamped(&Picture::B_ImageWidth, ShownPictureSide),
        pictureLine<Picture>(ElementKind::JPics, editortexts::NoPicture, &Picture::B_PictPath, &Picture::B_PictCOD,
                             &Picture::B_LoadPicture, &Picture::B_WriteImg, &Picture::picture),
        L::real(&Picture::B_Proportion),
        L::whole(&Picture::B_Size, PictureSide),
        L::single(&Picture::Height),
        L::place(&Picture::Top, &Picture::B_PozTop),
        L::place(&Picture::Left, &Picture::B_PozLeft),
        L::single(&Picture::Width),
        L::marker(QString::fromUtf16(editortexts::NewPictureMarker)),
        L::boolean(&Picture::JpNOprop),
        L::whole(&Picture::jPicHt, PictureSide),
        L::whole(&Picture::jPicWt, PictureSide),
    };
    return table;
}

const RecordTable<Banner> &bannersRecord()
{
    using L = Lines<Banner>;
    static const RecordTable<Banner> table{
        L::clamped(&Banner::B_ImageHeight, ShownPictureSide),
        L::clamped(&Banner::B_ImageWidth, ShownPictureSide),
        L::integer(&Banner::B_Img_Style),
        pictureLine<Banner>(ElementKind::Banners, editortexts::NoBannerPicture, &Banner::B_PictPath, &Banner::B_PictCOD,
                            &Banner::B_LoadPicture, &Banner::B_WriteImg, &Banner::picture),
        L::real(&Banner::B_Proportion),
        L::whole(&Banner::B_Size, PictureSide),
        L::integer(&Banner::B_Style),
        L::colour(&Banner::B_Txt_BackColor),
        L::text(&Banner::B_Lbl_H_BackColor),
        L::integer(&Banner::B_Txt_Charset),
        L::boolean(&Banner::B_Txt_FontBold),
        L::boolean(&Banner::B_Txt_FontItalic),
        L::text(&Banner::B_Txt_FontName),
        L::integer(&Banner::B_Txt_FontSize, FontSize),
        L::colour(&Banner::B_Txt_ForeColor),
        L::text(&Banner::B_Lbl_H_ForeColor),
        L::whole(&Banner::B_Txt_Left),
        L::whole(&Banner::B_Txt_Top),
        L::whole(&Banner::B_Txt_Width),
        L::single(&Banner::Height),
        L::place(&Banner::Top, &Banner::B_PozTop),
        L::place(&Banner::Left, &Banner::B_PozLeft),
        L::boolean(&Banner::Visible),
        L::single(&Banner::Width),
        L::integer(&Banner::B_Txt_FnI),
        L::heading(&Banner::B_Text, &Banner::NOlebl),
        L::text(&Banner::B_URL),
        L::boolean(&Banner::B_Txt_FontU),
    };
    return table;
}

}  // namespace pagerecords
