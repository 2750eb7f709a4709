#include "editor/pagerecords.h"

#include "editor/editortexts.h"
#include "menu/menutexts.h"

#include <QDir>
#include <QLocale>

#include <cmath>

namespace pagerecords {

QString DoubleForm::write(double v)
{
    return QLocale::c().toString(v, 'g', 15);
}

bool DoubleForm::read(const QString &s, double &v)
{
    QString t = s.trimmed();
    if (!t.contains(u'.'))
        t.replace(u',', u'.');  // written where the comma is the decimal separator
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return false;
    v = d;
    return true;
}

void writeTextBlock(QString text, QStringList &lines)
{
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    lines.append(text);  // its inner CR LF pairs make it several lines of the file
    lines.append(QString());
    lines.append(QString::fromUtf16(menutexts::EndOfText));
}

bool readTextBlock(RecordInput &in, QString &text)
{
    const QString end = QString::fromUtf16(menutexts::EndOfText);
    QStringList read;
    for (QString line;;) {
        if (!in.line(line))
            return false;
        if (line == end)
            break;
        read.append(line);
    }
    // The writer always puts one empty line before the end line. Keeping it
    // would add an empty line to the text at every save.
    if (!read.isEmpty() && read.last().isEmpty())
        read.removeLast();
    // Lines are joined by CR LF with none after the last: the writer removed
    // the text's one trailing CR LF, and an added one would show as an empty
    // last line in the body box and on the page.
    text = read.join(QLatin1String("\r\n"));
    return true;
}

QString picturePathOfLine(const QString &line, const SitePaths &paths)
{
    if (line.startsWith(QStringView(editortexts::TemplatePicture))) {
        QString file = line.mid(int(std::char_traits<char16_t>::length(editortexts::TemplatePicture)) + 1);
        file.replace(u'\\', u'/');
        return paths.pic() + '/' + file;
    }
    return line;
}

bool acceptMissingPicture(RecordOutput &out, const char16_t *missing)
{
    if (!out.askDraft(QString::fromUtf16(missing) + QString::fromUtf16(editortexts::DraftQuestion)))
        return false;
    out.draft = true;
    return true;
}

bool writePictureCopy(RecordOutput &out, ElementKind kind, bool loaded, const QString &path,
                      const std::function<imaging::WriteResult(const QString &)> &write, QString &cod)
{
    if (!loaded) {
        // Nothing to copy: the line keeps naming the picture, so that repairing
        // it repairs the page, and the page gets no HTML until then.
        out.lines.append(path);
        out.draft = true;
        out.notes << QString::fromUtf16(editortexts::UnreadablePicture).arg(QDir::toNativeSeparators(path));
        return true;
    }
    const QString name = picturePrefix(kind) + QString::number(out.index) + '.' + QString::number(out.page);
    const QString target = out.webPath + name;
    if (write(target) == imaging::WriteResult::Failed) {
        out.failure = QString::fromUtf16(editortexts::CannotWrite).arg(QDir::toNativeSeparators(target));
        return false;
    }
    cod = name;
    out.lines.append(target);
    return true;
}

MenuRecord MenuRecord::of(const PageDocument &page)
{
    const MenuFrame &frame = page.menu.Frame1;
    return {frame.Left, frame.Top, frame.BackColor, page.MenuColorName, page.PageTitle, page.PageKeyW};
}

void MenuRecord::applyTo(PageDocument &page) const
{
    MenuFrame &frame = page.menu.Frame1;
    frame.Left = left;
    frame.Top = top;
    frame.BackColor = backColor;
    page.MenuColorName = menuColorName;
    page.PageTitle = title;
    page.PageKeyW = keywords;
}

const RecordTable<MenuRecord> &menuPlaceRecord()
{
    using L = Lines<MenuRecord>;
    static const RecordTable<MenuRecord> table{
        L::single(&MenuRecord::left),
        L::single(&MenuRecord::top),
        L::colour(&MenuRecord::backColor),
        L::text(&MenuRecord::menuColorName),
    };
    return table;
}

const RecordTable<MenuRecord> &menuRecord()
{
    using L = Lines<MenuRecord>;
    static const RecordTable<MenuRecord> table = [] {
        RecordTable<MenuRecord> t = menuPlaceRecord();
        t.push_back(L::text(&MenuRecord::title));
        for (size_t k = 0; k < 6; ++k) {
            t.push_back(L::access<TextForm>([k](const MenuRecord &r) { return r.keywords[k]; },
                                            [k](MenuRecord &r, const QString &v) { r.keywords[k] = v; }));
        }
        return t;
    }();
    return table;
}

}  // namespace pagerecords
