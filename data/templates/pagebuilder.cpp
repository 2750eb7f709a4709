/*
 * Turns one parsed template into the lines of a saved page file by building the page in a scratch
 * site. Builder clears and loads the menu, sets the page and menu colours, title and keywords,
 * then adds each element in source order and settles it vertically against the boxes placed before
 * it. After all elements it checks every box against the page width and against every other box.
 * It then saves the page, reads the page file back and renames its picture copies to the
 * template's PIC files. Any fault stops the build and writes a message with the element's source
 * line into *error.
 */
#include "pagebuilder.h"
#include "preview.h"

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "elements/fonts.h"
#include "menu/menumodel.h"
#include "panels/palette.h"

#include <QFontMetrics>
#include <QRectF>

namespace {

// Page coordinates are in twips, 15 per pixel; a source X of 10 becomes a Left of 150.
constexpr int Twips = 15;
// 800 pixels times 15 gives 12000 twips; checkPlaces fails any box whose right edge passes it.
constexpr float PageWidth = 800 * Twips;  // every element stands within it
// Caps the growing loops: a text window grows to at most 9000 twips, a picture's text size to 9000
// / 15 = 600 pixels.
constexpr int LongestBody = 9000;          // twips; a taller text is a mistake in the source
// Added once after a fitted text stops scrolling: 8 * 15 = 120 twips to a text window, 8 to a
// picture's text size, which is counted in pixels.
constexpr int FitSlack = 8;                // pixels added to a text box sized to its text

// A palette colour as the platform value and its web name; "window" pairs the page's platform
// value with the name "window".
struct Colour
{
    quint32 platform = 0;
    QString web;
};

// Nothing is asked: a template never removes a menu button or keeps a draft.
class Silent : public MenuHost, public SaveQuestions
{
public:
    // Every question is answered no and the panel requests do nothing, so saving and menu work run
    // with no dialog.
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override {}
    void showButtonTools() override {}
    bool saveAsDraft(const QString &) override { return false; }
};

// Whether a heading shows whole in its box; `unit` is the box's twips per pixel.
bool headingFits(const QString &text, const QFont &font, const PartState &box, float unit)
{
    // Compares the heading's pixel width and the font's line height with the box's size divided by
    // unit; a box 1500 twips wide at unit 15 allows 100 pixels.
    return QFontMetrics(font).horizontalAdvance(text) <= box.width / unit && fonts::lineHeight(font) <= box.height / unit;
}

// Used once per template: m_placed, m_lastTop and m_pictures build up across the elements, so
// build must run only once on an instance.
class Builder
{
public:
    // m_silent is declared before m_page, so it is constructed before the page is given it.
    Builder(const TemplateSource &source, const SitePaths &scratch, QString *error)
        : m_source(source), m_scratch(scratch), m_error(error), m_page(scratch, m_silent)
    {
    }

    std::optional<QStringList> build()
    {
        // Removes any menu file left in the scratch site before the menu is loaded.
        textfile::removeFile(m_scratch.menuFile());
        m_page.menu.LoadMenu(1);
        // An unset page colour means White, an unset menu colour LemonChiffon. m_pageColour is set
        // only after both lookups, so a "window" page or menu colour takes its initial 0xFFFFFF,
        // while every later "window" takes the page's colour.
        const auto page = colour(m_source.pageColour.isEmpty() ? QStringLiteral("White") : m_source.pageColour);
        const auto menu = colour(m_source.menuColour.isEmpty() ? QStringLiteral("LemonChiffon") : m_source.menuColour);
        if (!page || !menu)
            return std::nullopt;
        m_pageColour = page->platform;
        m_page.PageColor = page->platform;
        m_page.PageColorName = page->web;
        // The menu place is given in pixels and stored in twips.
        m_page.menu.Frame1.Left = float(m_source.menuPlace.x() * Twips);
        m_page.menu.Frame1.Top = float(m_source.menuPlace.y() * Twips);
        m_page.menu.Frame1.BackColor = menu->platform;
        m_page.MenuColorName = menu->web;
        // The parser allows at most six keywords; each is copied to the keyword slot of the same
        // index.
        if (m_source.title.isEmpty() || m_source.keys.isEmpty())
            return failed(QStringLiteral("a template needs a title and keywords"));
        m_page.PageTitle = m_source.title;
        for (int k = 0; k < m_source.keys.size(); ++k)
            m_page.PageKeyW[size_t(k)] = m_source.keys[k];

        // The menu shows the new page's entry, as in the editor.
        m_page.menu.pageNameBox = PreviewMenuName;
        // The menu frame is sized before its box is recorded, so "+N" elements under the menu
        // stack below its sized height.
        m_page.menu.LinkResize();
        m_page.menu.MaxMenu();
        const MenuFrame &frame = m_page.menu.Frame1;
        // The menu's box is the first placed box, so elements stacked "+N" can stand under it.
        m_placed.append(QRectF(frame.Left, frame.Top, frame.Width, frame.Height));
        // m_line is set first, so any message from add or settle cites this element's source line;
        // the first failing element ends the build.
        for (const ElementSource &e : m_source.elements) {
            m_line = e.line;
            if (!add(e))
                return std::nullopt;
            settle(e);
        }
        if (!checkPlaces())
            return std::nullopt;
        return save();
    }

private:
    // Returns false so element builders can return it directly; *error keeps only the last
    // message.
    bool fail(const QString &message)
    {
        *m_error = QStringLiteral("line %1: %2").arg(m_line).arg(message);
        return false;
    }

    // The same as fail, for the functions that return an optional.
    std::nullopt_t failed(const QString &message)
    {
        fail(message);
        return std::nullopt;
    }

    // "window" matches ignoring case. Any other name matches the first non-transparent cell whose
    // trimmed web text equals it ignoring case, and the untrimmed web text is returned.
    std::optional<Colour> colour(const QString &name)
    {
        if (name.compare(QLatin1String("window"), Qt::CaseInsensitive) == 0)
            return Colour{m_pageColour, QStringLiteral("window")};
        for (const PaletteCell &cell : palette::cells()) {
            if (!cell.transparent() && cell.webText().trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return Colour{cell.platformValue(), cell.webText()};
        }
        fail(QStringLiteral("no palette colour ") + name);
        return std::nullopt;
    }

    // An explicit option names the style. Without one, fallback is used when the template has it
    // or there is no second fallback; otherwise secondFallback is used. For example, a picture
    // with text and no "fhead" style takes "head". The style's font must be in the font list.
    std::optional<TextStyle> style(const ElementSource &e, const QString &option, const QString &fallback,
                                   const QString &secondFallback = QString())
    {
        QString name = e.options.value(option);
        if (name.isEmpty())
            name = m_source.styles.contains(fallback) || secondFallback.isEmpty() ? fallback : secondFallback;
        if (!m_source.styles.contains(name)) {
            fail(QStringLiteral("no style ") + name);
            return std::nullopt;
        }
        const TextStyle s = m_source.styles[name];
        if (fonts::indexOf(s.font) < 0) {
            fail(QStringLiteral("no font ") + s.font);
            return std::nullopt;
        }
        return s;
    }

    // Sets a font and its colour pair on an element's part.
    template <class E>
    bool applyFont(const TextStyle &s, E &e, QString E::*name, qint16 E::*size, bool E::*bold, bool E::*italic,
                   qint16 E::*index, quint32 E::*fore, QString E::*foreWeb, quint32 E::*back, QString E::*backWeb)
    {
        // Both colours are resolved before any field is written, so a failing colour leaves the
        // part untouched.
        const auto f = colour(s.fore);
        const auto b = colour(s.back);
        if (!f || !b)
            return false;
        e.*name = s.font;
        e.*size = qint16(s.size);
        e.*bold = s.bold;
        e.*italic = s.italic;
        e.*index = qint16(fonts::indexOf(s.font));
        e.*fore = f->platform;
        e.*foreWeb = f->web;
        e.*back = b->platform;
        e.*backWeb = b->web;
        return true;
    }

    // The picture is read from the scratch site's picture folder by its PIC file name.
    QString picturePath(const ElementSource &e) const { return m_scratch.pic() + '/' + e.picture; }

    // A missing number reads as -1, which the size checks below treat as not given (for example an
    // omitted H of a text window).
    int number(const ElementSource &e, int i) const { return i < e.numbers.size() ? e.numbers[i] : -1; }

    template <class E>
    E *create(ElementKind kind, ElementArray<E> &array, const ElementSource &e)
    {
        // The new element takes the index one past the largest in its array and is placed at X and
        // Y converted to twips.
        const int index = array.largestIndex() + 1;
        m_page.create(kind, index);
        E *element = array.at(index);
        element->Left = float(number(e, 0) * Twips);
        element->Top = float(number(e, 1) * Twips);
        // Remembered so that save can rename this element's picture copy in the page file.
        if (!e.picture.isEmpty())
            m_pictures.append({{kind, index}, e.picture});
        return element;
    }

    bool add(const ElementSource &e)
    {
        // X, Y and the width or size; a text line has no size.
        const int needed = e.kind == ElementSource::Kind::TextLine ? 2 : 3;
        if (e.numbers.size() < needed)
            return fail(QStringLiteral("too few numbers"));
        switch (e.kind) {
        case ElementSource::Kind::TextWindow: return addTextWindow(e);
        case ElementSource::Kind::PictureText: return addPictureText(e);
        case ElementSource::Kind::Picture: return addPicture(e);
        case ElementSource::Kind::Banner: return addBanner(e);
        case ElementSource::Kind::TextLine: return addTextLine(e);
        case ElementSource::Kind::Guestbook: return addGuestbook(e);
        }
        // Reached only for a kind the switch does not name.
        return false;
    }

    bool addTextWindow(const ElementSource &e)
    {
        const auto head = style(e, QStringLiteral("head"), QStringLiteral("head"));
        const auto body = style(e, QStringLiteral("body"), QStringLiteral("body"));
        if (!head || !body)
            return false;
        TextWindow &t = *create(ElementKind::TxtBoxes, m_page.TxtBoxes, e);
        using T = TextWindow;
        if (!applyFont(*head, t, &T::T_Lbl_FontName, &T::T_Lbl_FontSize, &T::T_Lbl_FontBold, &T::T_Lbl_FontItalic,
                       &T::T_Lbl_FnI, &T::T_Lbl_ForeColor, &T::T_Lbl_H_ForeColor, &T::T_Lbl_BackColor,
                       &T::T_Lbl_H_BackColor)
            || !applyFont(*body, t, &T::T_Txt_FontName, &T::T_Txt_FontSize, &T::T_Txt_FontBold,
                          &T::T_Txt_FontItalic, &T::T_Txt_FnI, &T::T_Txt_ForeColor, &T::T_TxtH_ForeColor,
                          &T::T_Txt_BackColor, &T::T_TxtH_BackColor))
            return false;
        // The window's own ground is the page colour, not a style colour.
        t.T_BackColor = m_pageColour;
        t.T_Lbl_txt = e.heading;
        t.NOlebl = e.heading.isEmpty();
        // The body is stored ending in CR LF, the line break its lines are joined with.
        t.T_Text = e.body + QStringLiteral("\r\n");
        t.T_Txt_Weidth = number(e, 2) * Twips;
        const int height = number(e, 3);
        // Without H the body starts 2 pixels (30 twips) high and grows to fit.
        t.T_Txt_Height = height > 0 ? height * Twips : 2 * Twips;
        t.T_Resize();
        // As high as its text needs, one pixel at a time.
        if (height <= 0) {
            // Grows one pixel at a time while the body still scrolls; a text needing 87 pixels
            // stops at 87, then gets 8 more.
            while (t.bodyScrollBar() && t.T_Txt_Height < LongestBody) {
                t.T_Txt_Height += Twips;
                t.T_Resize();
            }
            // A browser's fonts may set the text a little taller than the canvas.
            t.T_Txt_Height += FitSlack * Twips;
            t.T_Resize();
        }
        // Set after sizing, and before both checks below.
        t.T_SetCharset(204);
        // A scroll bar left here means the given H is too small or the 9000-twip cap was reached.
        if (t.bodyScrollBar())
            return fail(QStringLiteral("the text of \"%1\" does not fit its window").arg(e.heading));
        // Checked only when a heading is given; the box is measured at 15 twips per pixel.
        if (!t.NOlebl && !headingFits(t.T_Lbl_txt, t.Text1Font(), t.Text1(), Twips))
            return fail(QStringLiteral("the heading \"%1\" does not fit its box").arg(e.heading));
        return true;
    }

    bool addPictureText(const ElementSource &e)
    {
        const auto head = style(e, QStringLiteral("head"), QStringLiteral("fhead"), QStringLiteral("head"));
        const auto body = style(e, QStringLiteral("body"), QStringLiteral("fbody"), QStringLiteral("body"));
        if (!head || !body)
            return false;
        PictureText &f = *create(ElementKind::Fotos, m_page.Fotos, e);
        using F = PictureText;
        if (!applyFont(*head, f, &F::F_Lbl_FontName, &F::F_Lbl_FontSize, &F::F_Lbl_FontBold, &F::F_Lbl_FontItalic,
                       &F::F_Lbl_FntI, &F::F_Lbl_ForeColor, &F::F_Lbl_H_ForeColor, &F::F_Lbl_BackColor,
                       &F::F_Lbl_H_BackColor)
            || !applyFont(*body, f, &F::F_Txt_FontName, &F::F_Txt_FontSize, &F::F_Txt_FontBold,
                          &F::F_Txt_FontItalic, &F::F_Txt_FntI, &F::F_Txt_ForeColor, &F::F_TxtH_ForeColor,
                          &F::F_Txt_BackColor, &F::F_TxtH_BackColor))
            return false;
        f.F_Style = 11;
        f.F_Lbl_Text = e.heading;
        f.F_PictPath = picturePath(e);
        // The picture must load before sizing, since the text box is laid out around it.
        if (!f.F_LoadPict())
            return fail(QStringLiteral("cannot read ") + e.picture);
        f.F_Text = e.body + QStringLiteral("\r\n");
        // SIZE stays in pixels here; it is not converted to twips.
        f.F_size = number(e, 2);
        f.F_Txt_PozRt = e.textBelow ? 1 : 0;
        const int textSize = number(e, 3);
        // A text under the picture may leave out its height and be fitted; a text beside it must
        // give its width.
        if (!e.textBelow && textSize <= 0)
            return fail(QStringLiteral("a text beside the picture needs its width"));
        f.F_TxtSize = textSize > 0 ? textSize : 2;
        f.F_Resize();
        if (textSize <= 0) {
            // Grows the text size one pixel at a time, up to 600, while the body scrolls.
            while (f.bodyScrollBar() && f.F_TxtSize < LongestBody / Twips) {
                ++f.F_TxtSize;
                f.F_Resize();
            }
            f.F_TxtSize += FitSlack;
            f.F_Resize();
        }
        // The charset is set after fitting and the element is re-laid out before the scroll check.
        f.F_SetCharset(204);
        f.F_Resize();
        if (f.bodyScrollBar())
            return fail(QStringLiteral("the text of \"%1\" does not fit beside its picture").arg(e.heading));
        // Checked even for an empty heading; unit 1 compares the box's size directly with the
        // pixel metrics.
        if (!headingFits(f.F_Lbl_Text, f.Text1Font(), f.Text1(), 1))
            return fail(QStringLiteral("the heading \"%1\" does not fit its box").arg(e.heading));
        return true;
    }

    bool addPicture(const ElementSource &e)
    {
        Picture &p = *create(ElementKind::JPics, m_page.JPics, e);
        p.B_PictPath = picturePath(e);
        if (!p.B_LoadPicture())
            return fail(QStringLiteral("cannot read ") + e.picture);
        // SIZE is kept in pixels.
        p.B_Size = number(e, 2);
        p.B_Resize();
        return true;
    }

    bool addBanner(const ElementSource &e)
    {
        const auto font = style(e, QStringLiteral("font"), QStringLiteral("banner"));
        if (!font)
            return false;
        Banner &b = *create(ElementKind::Banners, m_page.Banners, e);
        using B = Banner;
        if (!applyFont(*font, b, &B::B_Txt_FontName, &B::B_Txt_FontSize, &B::B_Txt_FontBold, &B::B_Txt_FontItalic,
                       &B::B_Txt_FnI, &B::B_Txt_ForeColor, &B::B_Lbl_H_ForeColor, &B::B_Txt_BackColor,
                       &B::B_Lbl_H_BackColor))
            return false;
        b.B_Img_Style = 2;
        b.B_Style = 11;
        b.B_PictPath = picturePath(e);
        if (!b.B_LoadPicture())
            return fail(QStringLiteral("cannot read ") + e.picture);
        b.B_Size = number(e, 2);
        b.B_Text = e.heading;
        b.NOlebl = e.heading.isEmpty();
        // A linked caption is underlined.
        if (e.options.contains(QStringLiteral("url"))) {
            b.B_URL = e.options[QStringLiteral("url")];
            b.B_Txt_FontU = true;
        }
        b.B_Resize();
        // The caption starts 10 in from the left and is the width option wide, or the banner
        // image's width less 20; with an image 300 wide that is 280. B_ImageWidth is read after
        // the first B_Resize.
        const int width = e.options.value(QStringLiteral("width")).toInt();
        b.B_Txt_Left = 10;
        b.B_Txt_Width = width > 0 ? width : b.B_ImageWidth - 20;
        b.B_Resize();
        // Checked only when a caption is given.
        if (!b.NOlebl && fonts::labelAutoWidth(b.Text1Font(), b.B_Text) > b.B_Txt_Width)
            return fail(QStringLiteral("the caption \"%1\" is wider than its banner").arg(b.B_Text));
        return true;
    }

    bool addTextLine(const ElementSource &e)
    {
        const auto font = style(e, QStringLiteral("font"), QStringLiteral("line"));
        if (!font)
            return false;
        TextLine &l = *create(ElementKind::Lenta, m_page.Lenta, e);
        using L = TextLine;
        if (!applyFont(*font, l, &L::L_Txt_FontName, &L::L_Txt_FontSize, &L::L_Txt_FontBold, &L::L_Txt_FontItalic,
                       &L::L_Txt_FontNamI, &L::L_Txt_ForeColor, &L::L_H_ForeColor, &L::L_Txt_BackColor,
                       &L::L_H_BackColor))
            return false;
        // A text line's text is its first line under the "@L" line, taken as the heading.
        if (e.heading.isEmpty())
            return fail(QStringLiteral("a text line needs its text"));
        l.L_Text = e.heading;
        if (e.options.contains(QStringLiteral("url"))) {
            l.L_URL = e.options[QStringLiteral("url")];
            l.L_Txt_FontU = true;
        }
        // A positive run width makes the line run across that width; without it the line stays
        // still.
        const int run = e.options.value(QStringLiteral("run")).toInt();
        if (run > 0) {
            l.L_Run = true;
            l.L_Width = run;
        }
        l.L_Resize();
        return true;
    }

    bool addGuestbook(const ElementSource &e)
    {
        // The page has a single guestbook, so a second "@G" is refused.
        if (m_page.Gbook.Visible)
            return fail(QStringLiteral("a page holds one guestbook"));
        Guestbook &g = m_page.Gbook;
        g.Visible = true;
        // The place goes in as twips, the width as pixels.
        g.placeAt(float(number(e, 0) * Twips), float(number(e, 1) * Twips));
        g.setGbWidh(number(e, 2));
        // An empty heading (or "-") keeps the guestbook's current caption 11 as its title.
        const QString title = e.heading.isEmpty() ? g.GbCa(11) : e.heading;
        g.setGbCa(11, title);
        g.setGbLine(1, title);
        const GuestbookColours &c = m_source.guestbook;
        // The panel's list of parts, in its order: ground, frame, underlay, text,
        // message frame, message heading, its text, subheading (the input
        // boxes), its text, message ground, message text, ICQ and IP, administrator.
        const QString parts[13] = {c.ground, c.frame, c.ground, c.text, c.frame, c.headingGround, c.headingText,
                                   QStringLiteral("White"), c.text, QStringLiteral("White"),
                                   QStringLiteral("Black"), c.text, c.frame};
        // Positions 7 and 9 are always White and 10 always Black; the first unknown colour stops
        // the build.
        for (int position = 0; position < 13; ++position) {
            const auto pair = colour(parts[position]);
            if (!pair)
                return false;
            g.setColour(position, platformcolor::toDecimalText(pair->platform), pair->web);
        }
        return true;
    }

    // Stacks the element just added under what stands above it, or beside the
    // element before it.
    void settle(const ElementSource &e)
    {
        Guestbook &g = m_page.Gbook;
        const bool guestbook = e.kind == ElementSource::Kind::Guestbook;
        // The guestbook is not in the element arrays, so its box is built from its own place,
        // width and height.
        ElementBase *element = guestbook ? nullptr : m_page.element(m_page.controlOrder().last());
        QRectF box = guestbook ? QRectF(g.Left, g.Top, g.GbWidh() * Twips, g.GbTune().elementHeight)
                               : QRectF(element->Left, element->Top, element->Width, element->Height);
        if (e.stack == ElementSource::Stack::Below) {
            float lowest = 0;
            // Takes the lowest bottom among placed boxes that overlap this one horizontally (boxes
            // that only touch do not count), then adds N pixels. Under a menu 10 to 110 pixels
            // across with its bottom at 3000 twips, an element at X 50 with "+10" gets a top of
            // 3150.
            for (const QRectF &placed : std::as_const(m_placed))
                if (placed.left() < box.right() && box.left() < placed.right())
                    lowest = qMax(lowest, float(placed.bottom()));
            box.moveTop(lowest + float(number(e, 1) * Twips));
        } else if (e.stack == ElementSource::Stack::Beside) {
            // "=" takes the top of the element settled before it; on the first element that is 0.
            box.moveTop(m_lastTop);
        }
        if (guestbook)
            g.placeAt(float(box.left()), float(box.top()));
        else
            element->Top = float(box.top());
        // Every element, stacked or not, becomes the "=" reference and a box for later "+N"
        // stacking; only its top is moved.
        m_lastTop = float(box.top());
        m_placed.append(box);
    }

    // Every element within 800 pixels, none over another or over the menu.
    bool checkPlaces()
    {
        QList<std::pair<QString, QRectF>> boxes;
        const MenuFrame &frame = m_page.menu.Frame1;
        boxes.append({QStringLiteral("the menu"), QRectF(frame.Left, frame.Top, frame.Width, frame.Height)});
        if (m_page.Gbook.Visible)
            boxes.append({QStringLiteral("the guestbook"),
                          QRectF(m_page.Gbook.Left, m_page.Gbook.Top, m_page.Gbook.GbWidh() * Twips,
                                 m_page.Gbook.GbTune().elementHeight)});
        // The guestbook is added on its own above, not through the visible elements.
        for (const ElementRef &ref : m_page.visibleElements()) {
            const ElementBase &e = *m_page.element(ref);
            boxes.append({kindTag(ref.kind) + QString::number(ref.index), QRectF(e.Left, e.Top, e.Width, e.Height)});
        }
        for (int i = 0; i < boxes.size(); ++i) {
            const QRectF &box = boxes[i].second;
            // Only the right edge is checked against the page width.
            if (box.right() > PageWidth)
                return fail(QStringLiteral("%1 reaches %2 pixels, past 800")
                                .arg(boxes[i].first)
                                .arg(int(box.right() / Twips)));
            for (int j = 0; j < i; ++j) {
                // Each pair is checked once. The later box is shrunk by one pixel on each side, so
                // boxes that touch or overlap by up to a pixel pass.
                if (box.adjusted(Twips, Twips, -Twips, -Twips).intersects(boxes[j].second))
                    return fail(QStringLiteral("%1 overlaps %2").arg(boxes[i].first, boxes[j].first));
            }
        }
        return true;
    }

    std::optional<QStringList> save()
    {
        // Any outcome other than Saved stops the build with the writer's message.
        const PageSave saved = SavePage(m_page, m_silent);
        if (saved.outcome != PageSave::Outcome::Saved)
            return failed(QStringLiteral("the page writer refused: ") + saved.message);
        // Page 1 of the scratch site is read back as UTF-16 and split into lines.
        const auto text = textfile::readUtf16(m_scratch.pageFile(1));
        if (!text)
            return failed(QStringLiteral("no page file written"));
        QStringList lines = textfile::splitLines(*text);
        // The page names the copies of its pictures; a template names PIC files.
        for (const auto &[ref, picture] : std::as_const(m_pictures)) {
            // Finds the line that equals the exact path of the element's picture copy and replaces
            // it with "Shablon\" and the PIC name; a missing line fails the build.
            const QString copy = m_page.webPath() + picturePrefix(ref.kind) + QString::number(ref.index) + ".1";
            const qsizetype at = lines.indexOf(copy);
            if (at < 0)
                return failed(QStringLiteral("no picture line for ") + picture);
            lines[at] = QStringLiteral("Shablon\\") + picture;
        }
        return lines;
    }

    // A reference: the source must outlive the builder.
    const TemplateSource &m_source;
    const SitePaths &m_scratch;
    QString *m_error;
    Silent m_silent;
    PageDocument m_page;
    // The value "window" colours take until build sets the page colour.
    quint32 m_pageColour = 0xFFFFFF;
    int m_line = 0;
    QList<std::pair<ElementRef, QString>> m_pictures;
    QList<QRectF> m_placed;  // the menu and the elements so far
    float m_lastTop = 0;
};

}  // namespace

// Each call builds one template in the scratch site, overwriting its menu file and page file 1.
std::optional<QStringList> buildTemplateLines(const TemplateSource &source, const SitePaths &scratch,
                                              QString *error)
{
    return Builder(source, scratch, error).build();
}
