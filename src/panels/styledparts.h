/*
 * Describes each element kind's styled text parts as tables of named member pointers. Code that
 * routes a colour or font to a part, or loads the font panel, can then read and write any element
 * kind through one shape. Each entry pairs the member's identifier, as text, with a pointer to
 * that member, so one description serves every instance of the kind. The pointers are applied to
 * an element object to reach its values.
 */
#pragma once

#include "elements/banner.h"
#include "elements/picturetext.h"
#include "elements/textline.h"
#include "elements/textwindow.h"

#include <QString>

// A property of an element with the name its change records give it.
template <class Element, class Value>
struct NamedMember
{
    // The identifier spelled as a string by the macro below; it matches the member's source name
    // exactly.
    const char *name;
    // A pointer to member, applied to a particular element object to reach its value.
    Value Element::*member;
};

// One styled text part of an element (a heading, a body, a line's text): its
// font, and its fore and back colours, each as a platform value and as web text.
template <class Element>
struct StyledPart
{
    // Fields are initialised by position in the tables below. Reordering or inserting a field here
    // shifts every table's entries onto the wrong fields; a mismatch of member type is caught, but
    // two members of the same type are not.
    NamedMember<Element, bool> bold, italic;
    NamedMember<Element, QString> fontName;
    NamedMember<Element, qint16> fontSize, fontIndex;
    // Platform colour values; the web texts of the same colours are foreText and backText.
    NamedMember<Element, quint32> foreColor, backColor;
    NamedMember<Element, QString> foreText, backText;
};

// The styled parts of the element kinds, each described once: the colour and
// font routing and the font panel's loading read them.
namespace styledparts {

// Stringises the member name and takes its address, so a recorded name can never differ from the
// member it names.
#define VELORIN_NAMED(Element, member)                                                                                 \
    {                                                                                                                  \
#member, &Element::member                                                                                      \
    }

// The heading uses the T_Lbl_ font and colour members, with T_Lbl_H_ members for the colour texts.
inline const StyledPart<TextWindow> TextWindowHeading{
    VELORIN_NAMED(TextWindow, T_Lbl_FontBold),    VELORIN_NAMED(TextWindow, T_Lbl_FontItalic),
    VELORIN_NAMED(TextWindow, T_Lbl_FontName),    VELORIN_NAMED(TextWindow, T_Lbl_FontSize),
    VELORIN_NAMED(TextWindow, T_Lbl_FnI),         VELORIN_NAMED(TextWindow, T_Lbl_ForeColor),
    VELORIN_NAMED(TextWindow, T_Lbl_BackColor),   VELORIN_NAMED(TextWindow, T_Lbl_H_ForeColor),
    VELORIN_NAMED(TextWindow, T_Lbl_H_BackColor),
};
// The body's colour texts are T_TxtH_ members, with no underscore between Txt and H.
inline const StyledPart<TextWindow> TextWindowBody{
    VELORIN_NAMED(TextWindow, T_Txt_FontBold),   VELORIN_NAMED(TextWindow, T_Txt_FontItalic),
    VELORIN_NAMED(TextWindow, T_Txt_FontName),   VELORIN_NAMED(TextWindow, T_Txt_FontSize),
    VELORIN_NAMED(TextWindow, T_Txt_FnI),        VELORIN_NAMED(TextWindow, T_Txt_ForeColor),
    VELORIN_NAMED(TextWindow, T_Txt_BackColor),  VELORIN_NAMED(TextWindow, T_TxtH_ForeColor),
    VELORIN_NAMED(TextWindow, T_TxtH_BackColor),
};
// This kind's font index member is F_Lbl_FntI, not FnI as in TextWindow.
inline const StyledPart<PictureText> PictureTextHeading{
    VELORIN_NAMED(PictureText, F_Lbl_FontBold),    VELORIN_NAMED(PictureText, F_Lbl_FontItalic),
    VELORIN_NAMED(PictureText, F_Lbl_FontName),    VELORIN_NAMED(PictureText, F_Lbl_FontSize),
    VELORIN_NAMED(PictureText, F_Lbl_FntI),        VELORIN_NAMED(PictureText, F_Lbl_ForeColor),
    VELORIN_NAMED(PictureText, F_Lbl_BackColor),   VELORIN_NAMED(PictureText, F_Lbl_H_ForeColor),
    VELORIN_NAMED(PictureText, F_Lbl_H_BackColor),
};
inline const StyledPart<PictureText> PictureTextBody{
    VELORIN_NAMED(PictureText, F_Txt_FontBold),   VELORIN_NAMED(PictureText, F_Txt_FontItalic),
    VELORIN_NAMED(PictureText, F_Txt_FontName),   VELORIN_NAMED(PictureText, F_Txt_FontSize),
    VELORIN_NAMED(PictureText, F_Txt_FntI),       VELORIN_NAMED(PictureText, F_Txt_ForeColor),
    VELORIN_NAMED(PictureText, F_Txt_BackColor),  VELORIN_NAMED(PictureText, F_TxtH_ForeColor),
    VELORIN_NAMED(PictureText, F_TxtH_BackColor),
};
// A text line has one part; its font index is L_Txt_FontNamI and its colour texts are L_H_
// members.
inline const StyledPart<TextLine> TextLineText{
    VELORIN_NAMED(TextLine, L_Txt_FontBold),  VELORIN_NAMED(TextLine, L_Txt_FontItalic),
    VELORIN_NAMED(TextLine, L_Txt_FontName),  VELORIN_NAMED(TextLine, L_Txt_FontSize),
    VELORIN_NAMED(TextLine, L_Txt_FontNamI),  VELORIN_NAMED(TextLine, L_Txt_ForeColor),
    VELORIN_NAMED(TextLine, L_Txt_BackColor), VELORIN_NAMED(TextLine, L_H_ForeColor),
    VELORIN_NAMED(TextLine, L_H_BackColor),
};
// The caption mixes B_Txt_ font and colour values with B_Lbl_H_ colour texts.
inline const StyledPart<Banner> BannerCaption{
    VELORIN_NAMED(Banner, B_Txt_FontBold),    VELORIN_NAMED(Banner, B_Txt_FontItalic),
    VELORIN_NAMED(Banner, B_Txt_FontName),    VELORIN_NAMED(Banner, B_Txt_FontSize),
    VELORIN_NAMED(Banner, B_Txt_FnI),         VELORIN_NAMED(Banner, B_Txt_ForeColor),
    VELORIN_NAMED(Banner, B_Txt_BackColor),   VELORIN_NAMED(Banner, B_Lbl_H_ForeColor),
    VELORIN_NAMED(Banner, B_Lbl_H_BackColor),
};

#undef VELORIN_NAMED

}  // namespace styledparts
