// A collection file holds the templates of one gallery collection. Places and
// sizes are in pixels, colours are names of the colour palette ("window" for
// a transparent ground), fonts are names of the font list.
//
//   # a comment (outside element texts)
//   collection 3                         the collection's number, first
//   page Ivory                           page colour
//   menu 10 120 LightGoldenrodYellow     menu frame place and colour
//   style NAME FONT SIZE [b] [i] FORE BACK   a named font with its colours
//   gbook GROUND TEXT FRAME HEADGROUND HEADTEXT   the guestbook's colours (the
//                                        buttons take HEADGROUND with black text)
//
//   == 0 Меню и цены                     template 0 and its gallery caption
//   title, keys a, b, c                  page title, keywords (up to six)
//   page, menu, style, gbook             as above, for this template only
//
//   Elements follow, each a line starting with "@" and its texts below it.
//   Y may be "+N": N pixels under the lowest element (or the menu) it stands
//   under, or "=": the top of the element before it.
//   @T X Y W [H] [head=S] [body=S]       text window, body W x H (H: as high
//                                        as its text needs); heading line
//                                        ("-": none), then the body lines
//   @F X Y SIZE right W PIC [head=] [body=]  picture with text, text beside
//   @F X Y SIZE below [H] PIC [head=] [body=]  ... or under the picture
//                                        heading line, then the text lines
//   @P X Y SIZE PIC                      picture fitted to SIZE
//   @B X Y SIZE PIC [font=S] [width=W] [url=U]  banner; its caption line ("-": none)
//   @L X Y [font=S] [run=W] [url=U]      text line (running W wide, or a
//                                        link); its text line
//   @G X Y W                             guestbook W wide; its title line
//
// Default styles: "head" and "body" for text windows, "fhead" and "fbody" for
// pictures with text (falling back to "head" and "body"), "line" for text
// lines, "banner" for banners.
#include "collectionsource.h"

#include <QRegularExpression>

namespace {

const QRegularExpression Blanks(QStringLiteral("\\s+"));

class Parser
{
public:
    explicit Parser(QString *error) : m_error(error) {}

    std::optional<CollectionSource> parse(const QString &text)
    {
        QStringList lines = text.split(u'\n');
        for (QString &line : lines)
            if (line.endsWith(u'\r'))
                line.chop(1);
        for (m_line = 1; m_line <= lines.size(); ++m_line) {
            const QString &line = lines[m_line - 1];
            if (!handle(line))
                return std::nullopt;
        }
        finishElement();
        finishTemplate();
        if (m_collection.collection < 0) {
            fail(QStringLiteral("no collection line"));
            return std::nullopt;
        }
        return m_collection;
    }

private:
    bool fail(const QString &message)
    {
        *m_error = QStringLiteral("line %1: %2").arg(m_line).arg(message);
        return false;
    }

    bool handle(const QString &line)
    {
        if (line.startsWith(QLatin1String("=="))) {
            finishElement();
            finishTemplate();
            return startTemplate(line.mid(2).trimmed());
        }
        if (line.startsWith(u'@')) {
            finishElement();
            if (!m_template)
                return fail(QStringLiteral("an element outside a template"));
            return startElement(line.mid(1).trimmed());
        }
        if (m_element) {
            m_texts.append(line);
            return true;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            return true;
        return setting(trimmed);
    }

    // A setting of the collection, or of the template being read.
    bool setting(const QString &line)
    {
        const int blank = line.indexOf(u' ');
        const QString key = line.left(blank);
        const QString value = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        const QStringList words = value.split(Blanks, Qt::SkipEmptyParts);
        TemplateSource &target = m_template ? *m_template : m_defaults;
        if (key == u"collection" && !m_template) {
            bool ok = false;
            m_collection.collection = value.toInt(&ok);
            return ok ? true : fail(QStringLiteral("bad collection number"));
        }
        if (key == u"page" && words.size() == 1) {
            target.pageColour = words[0];
            return true;
        }
        if (key == u"menu" && words.size() == 3) {
            target.menuPlace = QPoint(words[0].toInt(), words[1].toInt());
            target.menuColour = words[2];
            return true;
        }
        if (key == u"style")
            return style(words, target);
        if (key == u"gbook" && words.size() == 5) {
            target.guestbook = {words[0], words[1], words[2], words[3], words[4]};
            return true;
        }
        if (key == u"title" && m_template) {
            m_template->title = value;
            return true;
        }
        if (key == u"keys" && m_template) {
            for (const QString &k : value.split(u','))
                m_template->keys.append(k.trimmed());
            return m_template->keys.size() <= 6 ? true : fail(QStringLiteral("more than six keywords"));
        }
        return fail(QStringLiteral("unknown setting: ") + line);
    }

    // style NAME FONT... SIZE [b] [i] FORE BACK
    bool style(const QStringList &words, TemplateSource &target)
    {
        int size = 1;
        while (size < words.size() && !QRegularExpression(QStringLiteral("^\\d+$")).match(words[size]).hasMatch())
            ++size;
        if (words.size() < 2 || size >= words.size() || words.size() - size < 3)
            return fail(QStringLiteral("style: NAME FONT SIZE [b] [i] FORE BACK"));
        TextStyle s;
        s.font = words.mid(1, size - 1).join(u' ');
        s.size = words[size].toInt();
        int next = size + 1;
        for (; next < words.size() - 2; ++next) {
            if (words[next] == u"b")
                s.bold = true;
            else if (words[next] == u"i")
                s.italic = true;
            else
                return fail(QStringLiteral("style flag not b or i: ") + words[next]);
        }
        s.fore = words[next];
        s.back = words[next + 1];
        target.styles[words[0]] = s;
        return true;
    }

    bool startTemplate(const QString &head)
    {
        if (m_collection.collection < 0)
            return fail(QStringLiteral("a template before the collection line"));
        const int blank = head.indexOf(u' ');
        bool ok = false;
        const int index = head.left(blank).toInt(&ok);
        if (!ok || blank < 0)
            return fail(QStringLiteral("== INDEX CAPTION"));
        m_template = m_defaults;
        m_template->collection = m_collection.collection;
        m_template->index = index;
        m_template->line = m_line;
        m_template->caption = head.mid(blank + 1).trimmed();
        return true;
    }

    bool startElement(const QString &head)
    {
        QStringList words = head.split(Blanks, Qt::SkipEmptyParts);
        static const QMap<QString, ElementSource::Kind> kinds{
            {QStringLiteral("T"), ElementSource::Kind::TextWindow},
            {QStringLiteral("F"), ElementSource::Kind::PictureText},
            {QStringLiteral("P"), ElementSource::Kind::Picture},
            {QStringLiteral("B"), ElementSource::Kind::Banner},
            {QStringLiteral("L"), ElementSource::Kind::TextLine},
            {QStringLiteral("G"), ElementSource::Kind::Guestbook}};
        if (words.isEmpty() || !kinds.contains(words[0]))
            return fail(QStringLiteral("unknown element: ") + head);
        ElementSource e;
        e.kind = kinds[words.takeFirst()];
        e.line = m_line;
        for (const QString &w : std::as_const(words)) {
            if (e.numbers.size() == 1 && (w == u"=" || w.startsWith(u'+'))) {
                e.stack = w == u"=" ? ElementSource::Stack::Beside : ElementSource::Stack::Below;
                e.numbers.append(w.mid(1).toInt());
                continue;
            }
            bool number = false;
            const int n = w.toInt(&number);
            const int eq = w.indexOf(u'=');
            if (number)
                e.numbers.append(n);
            else if (eq > 0)
                e.options[w.left(eq)] = w.mid(eq + 1);
            else if (w == u"right" || w == u"below")
                e.textBelow = w == u"below";
            else if (w.contains(u'.'))
                e.picture = w;
            else
                return fail(QStringLiteral("unknown word: ") + w);
        }
        const bool needsPicture = e.kind == ElementSource::Kind::PictureText
                                  || e.kind == ElementSource::Kind::Picture || e.kind == ElementSource::Kind::Banner;
        if (needsPicture && e.picture.isEmpty())
            return fail(QStringLiteral("the element needs a picture"));
        m_element = e;
        m_texts.clear();
        return true;
    }

    void finishElement()
    {
        if (!m_element)
            return;
        while (!m_texts.isEmpty() && m_texts.last().trimmed().isEmpty())
            m_texts.removeLast();
        while (!m_texts.isEmpty() && m_texts.first().trimmed().isEmpty())
            m_texts.removeFirst();
        if (!m_texts.isEmpty()) {
            m_element->heading = m_texts.takeFirst().trimmed();
            if (m_element->heading == u"-")
                m_element->heading.clear();
        }
        m_element->body = m_texts.join(QStringLiteral("\r\n"));
        m_template->elements.append(*m_element);
        m_element.reset();
    }

    void finishTemplate()
    {
        if (m_template)
            m_collection.templates.append(*m_template);
        m_template.reset();
    }

    QString *m_error;
    int m_line = 0;
    CollectionSource m_collection;
    TemplateSource m_defaults;
    std::optional<TemplateSource> m_template;
    std::optional<ElementSource> m_element;
    QStringList m_texts;
};

}  // namespace

std::optional<CollectionSource> parseCollection(const QString &text, QString *error)
{
    return Parser(error).parse(text);
}
