/*
 * Keeps the guestbook's settings in three number-indexed string arrays (GbCa 1 to 25, GbCw 12 to
 * 24, GbLine 1 to 6) plus three integers, where slot n holds property n. Typed setters range-check
 * the number and emit changed; value and setValue reach the same slots by name, parsing the number
 * out of names such as "GbCw15". GbTune turns GbWidh and the GbCw texts into the preview's
 * geometry and colours.
 */
#include "guestbook/guestbook.h"

#include "app/platformcolor.h"
#include "guestbook/gbnumbers.h"
#include "guestbook/guestbooktexts.h"

namespace {

// Default web texts and preview values of the colour pairs 12 ... 24.
struct ColourDefault
{
    const char *web;
    const char *platform;
};
// Row n - FirstColour belongs to pair n: the constructor puts web into GbCa n and platform into
// GbCw n, e.g. pair 14 reads row 2.
constexpr ColourDefault ColourDefaults[13] = {
    {"lemonchiffon", "13499135"},
    {"black", "-2147483640"},
    {"green", "16711680"},
    {"eaeaea", "eaeaea"},
    {"blue", "a80000"},
    {"A5BE20", "843712"},
    {"white", "-2147483640"},
    {"FBF295", "13499135"},
    {"black", "-2147483640"},
    {"white", "13499135"},
    {"black", "-2147483640"},
    {"black", "-2147483640"},
    {"red", "ff8800"},
};

// Pair number of each list position of the panel's part list.
constexpr int PairOfPosition[13] = {12, 14, 15, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Starts at 0 and returns whatever fromDecimalText leaves in it; that call's result is not looked
// at.
quint32 colourValue(const QString &decimal)
{
    quint32 value = 0;
    platformcolor::fromDecimalText(decimal, value);
    return value;
}

bool isIntegerProperty(const QString &name)
{
    return name == u"GbLeft" || name == u"GbTop" || name == u"GbWidh" || name == u"GbCa8" || name == u"GbCa9";
}

// Splits "GbCa12" into its prefix and number; false for anything else.
bool splitNumbered(const QString &name, const QString &prefix, int first, int last, int &n)
{
    if (!name.startsWith(prefix))
        return false;
    const QString digits = name.mid(prefix.size());
    bool ok = false;
    n = digits.toInt(&ok);
    // The round trip keeps to the exact written form: "GbCa012" parses to 12, but "12" differs
    // from "012", so it is refused; a number outside first...last fails too.
    return ok && digits == QString::number(n) && n >= first && n <= last;
}

}  // namespace

Guestbook::Guestbook(QObject *parent) : QObject(parent)
{
    m_ca[1] = QStringLiteral("gb.php");
    m_ca[2] = QStringLiteral("gbdat.php");
    m_ca[3] = QStringLiteral("10");
    m_ca[4] = QStringLiteral("4096");
    m_ca[5] = QStringLiteral("http://wwp.icq.com/scripts/WWPMsg.dll");
    m_ca[6] = QString::fromUtf16(guestbooktexts::AdminName);
    m_ca[7] = QString();
    m_ca[8] = QStringLiteral("0");
    m_ca[9] = QStringLiteral("1");
    m_ca[10] = QStringLiteral("J4");
    m_ca[11] = QString::fromUtf16(guestbooktexts::Title);
    for (int n = FirstColour; n <= LastColour; ++n) {
        m_ca[n] = QString::fromLatin1(ColourDefaults[n - FirstColour].web);
        m_cw[n] = QString::fromLatin1(ColourDefaults[n - FirstColour].platform);
    }
    m_ca[25] = QStringLiteral("0");
    m_lines[1] = QString::fromUtf16(guestbooktexts::Title);
    m_lines[2] = QString::fromUtf16(guestbooktexts::NameCaption);
    m_lines[3] = QString::fromUtf16(guestbooktexts::UrlCaption);
    m_lines[4] = QString::fromUtf16(guestbooktexts::PageNameCaption);
    m_lines[5] = QString::fromUtf16(guestbooktexts::CityCaption);
    m_lines[6] = QString::fromUtf16(guestbooktexts::MessageCaption);
}

// Each setter stores without checking the value and emits changed even when nothing differs, so
// listeners such as the preview redo their layout.
void Guestbook::setGbLeft(int twips)
{
    m_gbLeft = twips;
    emit changed();
}

void Guestbook::setGbTop(int twips)
{
    m_gbTop = twips;
    emit changed();
}

void Guestbook::setGbWidh(int pixels)
{
    m_gbWidh = pixels;
    emit changed();
}

QString Guestbook::GbCa(int n) const
{
    // Numbers outside 1...25 read as an empty string instead of indexing outside m_ca; the setters
    // ignore them and send no signal.
    return n >= 1 && n <= 25 ? m_ca[n] : QString();
}

void Guestbook::setGbCa(int n, const QString &text)
{
    if (n < 1 || n > 25)
        return;
    m_ca[n] = text;
    emit changed();
}

QString Guestbook::GbCw(int n) const
{
    return n >= FirstColour && n <= LastColour ? m_cw[n] : QString();
}

void Guestbook::setGbCw(int n, const QString &text)
{
    if (n < FirstColour || n > LastColour)
        return;
    m_cw[n] = text;
    emit changed();
}

QString Guestbook::GbLine(int n) const
{
    return n >= 1 && n <= 6 ? m_lines[n] : QString();
}

void Guestbook::setGbLine(int n, const QString &text)
{
    if (n < 1 || n > 6)
        return;
    m_lines[n] = text;
    emit changed();
}

const QStringList &Guestbook::propertyNames()
{
    // Built once on first call: GbLeft, GbTop, GbWidh, then GbCa1...25, GbCw12...24 and
    // GbLine1...6, 47 names in all.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("GbLeft"), QStringLiteral("GbTop"), QStringLiteral("GbWidh")};
        for (int n = 1; n <= 25; ++n)
            list << QStringLiteral("GbCa%1").arg(n);
        for (int n = FirstColour; n <= LastColour; ++n)
            list << QStringLiteral("GbCw%1").arg(n);
        for (int n = 1; n <= 6; ++n)
            list << QStringLiteral("GbLine%1").arg(n);
        return list;
    }();
    return names;
}

std::optional<QString> Guestbook::value(const QString &name) const
{
    int n = 0;
    if (name == u"GbLeft")
        return QString::number(m_gbLeft);
    if (name == u"GbTop")
        return QString::number(m_gbTop);
    if (name == u"GbWidh")
        return QString::number(m_gbWidh);
    if (splitNumbered(name, QStringLiteral("GbCa"), 1, 25, n))
        return m_ca[n];
    if (splitNumbered(name, QStringLiteral("GbCw"), FirstColour, LastColour, n))
        return m_cw[n];
    if (splitNumbered(name, QStringLiteral("GbLine"), 1, 6, n))
        return m_lines[n];
    return std::nullopt;
}

bool Guestbook::setValue(const QString &name, const QString &text)
{
    // Checking against the name list first means no unknown name reaches a setter or sends
    // changed.
    if (!propertyNames().contains(name))
        return false;
    int number = 0;
    // Integer properties are trimmed and parsed, e.g. " 12 " gives 12, while "12px" fails and
    // returns false with nothing stored.
    if (isIntegerProperty(name)) {
        bool ok = false;
        number = text.trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    int n = 0;
    if (name == u"GbLeft")
        setGbLeft(number);
    else if (name == u"GbTop")
        setGbTop(number);
    else if (name == u"GbWidh")
        setGbWidh(number);
    else if (name == u"GbCa8" || name == u"GbCa9")
        setGbCa(name.mid(4).toInt(), QString::number(number));
    else if (splitNumbered(name, QStringLiteral("GbCa"), 1, 25, n))
        setGbCa(n, text);
    else if (splitNumbered(name, QStringLiteral("GbCw"), FirstColour, LastColour, n))
        setGbCw(n, text);
    else if (splitNumbered(name, QStringLiteral("GbLine"), 1, 6, n))
        setGbLine(n, text);
    return true;
}

// Sets both the float canvas place and the rounded integer properties, then emits changed once,
// e.g. left 1800.6 gives GbLeft 1801.
void Guestbook::placeAt(float left, float top)
{
    Left = left;
    Top = top;
    m_gbLeft = qRound(left);
    m_gbTop = qRound(top);
    emit changed();
}

GbPreviewLayout Guestbook::GbTune() const
{
    GbPreviewLayout l;
    // GbWidh counts pixels and the layout counts twips at 15 per pixel: GbWidh 600 gives w = 9000
    // and half = 4500, the example used below.
    const int w = m_gbWidh * 15;
    const int half = w / 2;
    l.elementWidth = w;
    l.elementHeight = qRound(Height);
    l.border = {0, 0, w - 45, l.elementHeight};
    l.title = {60, 60, w - 75, 375};

    // For w = 9000 this is 45000 / 12 = 3750, so inputLeft = 300 + 3750 + 165 = 4215 and each
    // input is 4500 wide.
    const int captionWidth = gbnumbers::roundHalfEven(w * 5LL, 12);  // W / 2.4
    const int inputLeft = 300 + captionWidth + 165;
    l.nameCaption = {300, 540, captionWidth, 315};
    l.emailCaption = {300, 960, captionWidth, 315};
    l.cityCaption = {300, 1380, captionWidth, 315};
    l.pageNameCaption = {300, 1800, captionWidth, 315};
    l.urlCaption = {300, 2220, captionWidth, 315};
    l.nameInput = {inputLeft, 540, half, 315};
    l.emailInput = {inputLeft, 960, half, 315};
    l.cityInput = {inputLeft, 1380, half, 315};
    l.pageNameInput = {inputLeft, 1800, half, 315};
    l.urlInput = {inputLeft, 2220, half, 315};

    const int messageWidth = w - 880;
    // With w = 9000 the message width is 8120 and the caption is centred on half: left = 4500 -
    // 4060 = 440, which puts the mark at 320.
    l.messageCaption = {half - messageWidth / 2, 2640, messageWidth, 285};
    l.messageBox = {420, 3000, messageWidth, 1455};
    l.nameMark = {180, 540, 120, 315};
    l.cityMark = {180, 1380, 120, 315};
    l.messageMark = {l.messageCaption.left - 120, 2640, 120, 285};

    const int icqWidth = 2055;
    l.icqInput = {half - icqWidth / 2, 4620, icqWidth, 315};
    // Integer halving: 2055 / 2 = 1027, so for half = 4500 the ICQ box starts at 3473 and its
    // caption at 3113.
    l.icqCaption = {l.icqInput.left - 360, 4680, 360, 255};
    l.requiredNote = {180, 4800, 2400, 255};
    l.sendButton = {half - 1700, 5160, 1395, 375};
    l.resetButton = {half + 305, 5160, 1395, 375};

    // Each preview colour reads one GbCw pair; pairs 15, 16, 20, 21, 23 and 24 are not read here.
    l.background = colourValue(m_cw[12]);
    l.captionText = colourValue(m_cw[13]);
    l.titleText = colourValue(m_cw[18]);
    l.borderColour = colourValue(m_cw[14]);
    l.titleBackground = colourValue(m_cw[17]);
    l.inputBackground = colourValue(m_cw[19]);
    l.messageText = colourValue(m_cw[22]);
    return l;
}

int Guestbook::colourPairOfListPosition(int position)
{
    return position >= 0 && position < 13 ? PairOfPosition[position] : PairOfPosition[0];
}

// Needs no range check: colourPairOfListPosition only returns numbers from 12 to 24, falling back
// to 12 for unknown positions.
void Guestbook::setColour(int listPosition, const QString &platformDecimal, const QString &webText)
{
    const int n = colourPairOfListPosition(listPosition);
    m_cw[n] = platformDecimal;
    m_ca[n] = webText;
    emit changed();
}
