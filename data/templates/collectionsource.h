#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// A collection file: the templates of one gallery collection in a compact,
// line-based form. The format is described at the top of collectionsource.cpp.

// A font with its two colours, as palette names ("window" is transparent).
struct TextStyle
{
    QString font = QStringLiteral("Verdana");
    int size = 9;
    bool bold = false;
    bool italic = false;
    QString fore = QStringLiteral("Black");
    QString back = QStringLiteral("window");
};

// The guestbook's colours: ground, text, frame, message heading and its text.
struct GuestbookColours
{
    QString ground = QStringLiteral("LemonChiffon");
    QString text = QStringLiteral("Black");
    QString frame = QStringLiteral("SteelBlue");
    QString headingGround = QStringLiteral("SteelBlue");
    QString headingText = QStringLiteral("White");
};

struct ElementSource
{
    enum class Kind { TextWindow, PictureText, Picture, Banner, TextLine, Guestbook };
    Kind kind = Kind::TextWindow;
    int line = 0;             // of the source file, for messages
    QList<int> numbers;       // the place and sizes given, pixels
    enum class Stack { No, Below, Beside };
    Stack stack = Stack::No;  // Below: numbers[1] pixels under what stands above it; Beside: the top of the last element
    QString picture;          // a file of PIC
    bool textBelow = false;   // picture with text: the text under the picture
    QMap<QString, QString> options;  // head=, body=, font= (style names), run=, url=, width=
    QString heading;          // the first text line ("-": none)
    QString body;             // the lines after it, joined by CR LF
};

struct TemplateSource
{
    int collection = 0;
    int index = 0;
    int line = 0;
    QString caption;
    QString pageColour;
    QString menuColour;
    QPoint menuPlace;  // pixels
    QString title;
    QStringList keys;
    QMap<QString, TextStyle> styles;
    GuestbookColours guestbook;
    QList<ElementSource> elements;
};

struct CollectionSource
{
    int collection = -1;
    QList<TemplateSource> templates;
};

// Parses a collection file; on a fault returns nothing and sets *error
// (with the line number).
std::optional<CollectionSource> parseCollection(const QString &text, QString *error);
