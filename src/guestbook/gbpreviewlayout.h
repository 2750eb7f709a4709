#pragma once

#include <QString>
#include <QtGlobal>

// Geometry (twips, relative to the guestbook element) and colours of the canvas
// preview of the visitor form. The preview view copies these numbers onto its
// widgets; it computes none of them.
struct GbBox
{
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const GbBox &) const = default;
};

struct GbFontSpec
{
    QString family;
    double points = 0;
    bool bold = false;
};

struct GbPreviewLayout
{
    int elementWidth = 0;  // twips
    int elementHeight = 0;

    GbBox border;  // rectangle of line width 2 around everything
    GbBox title;   // GbLine1, centred
    // Caption boxes, right-aligned (GbLine2, the fixed "E-Mail ", GbLine5, GbLine4, GbLine3).
    GbBox nameCaption, emailCaption, cityCaption, pageNameCaption, urlCaption;
    // White bordered look-alikes of the text boxes beside them, in the same order.
    GbBox nameInput, emailInput, cityInput, pageNameInput, urlInput;
    // "*" marks of the required name, city and message.
    GbBox nameMark, cityMark, messageMark;
    GbBox messageCaption;  // GbLine6, centred, bold
    GbBox messageBox;      // disabled, several lines, vertical scroll bar
    GbBox icqCaption, icqInput;
    GbBox requiredNote;  // "* обязательные поля"
    GbBox sendButton, resetButton;

    GbFontSpec titleFont{QStringLiteral("MS Sans Serif"), 9.75, true};
    GbFontSpec captionFont{QStringLiteral("Verdana"), 9.75, false};     // URL, page name, e-mail
    GbFontSpec boldCaptionFont{QStringLiteral("Verdana"), 9.75, true};  // name, city, message
    GbFontSpec noteFont{QStringLiteral("Verdana"), 8.25, false};
    GbFontSpec buttonFont{QStringLiteral("Verdana"), 9, false};

    // Platform colour values (red in the low byte), from the GbCw texts.
    quint32 background = 0;   // element and caption boxes
    quint32 captionText = 0;  // captions, "E-Mail ", "ICQ", the note, the message caption
    quint32 titleText = 0;
    quint32 borderColour = 0;
    quint32 titleBackground = 0;  // title box and both buttons
    quint32 inputBackground = 0;  // the look-alikes and the message box
    quint32 messageText = 0;
};
