/*
 * Scans the UTF-16 menu file for link records (separator, record-type line, number, short name)
 * and builds the ordered pages, the name-to-number map and the largest number in one pass. Damage
 * stops the scan but keeps the records read before it.
 */
#include "site/pagelist.h"

#include "app/textfile.h"
#include "menu/menulists.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"
#include "site/sitetexts.h"

PageListing LoadList(const QString &menuPath, MenuLists &menuLists)
{
    PageListing list;
    const auto text = textfile::readUtf16(menuPath);
    std::optional<textfile::LineReader> reader;
    if (text)
        reader.emplace(textfile::splitLines(*text));
    list.menuExists = reader.has_value();
    if (text && !menuFileWhole(*text))
        list.damage = QString::fromUtf16(sitetexts::DamagedMenuFile);
    if (reader) {
        QString line;
        while (reader->readLine(line)) {
            if (line != menutexts::RecordSeparator)
                continue;
            if (!reader->readLine(line)) {
                break;  // a separator as the last line starts no record
            }
            if (line != menutexts::LinkRecord)
                continue;
            QString numberText, name;
            // A missing number line leaves numberText empty, so toInt clears ok and an early end
            // of file counts as damage here too.
            bool ok = reader->readLine(numberText);
            const int number = numberText.trimmed().toInt(&ok);
            // This range fits qint16, so the cast of largest below cannot overflow.
            if (!ok || number < 1 || number > 32767) {
                list.damage = QString::fromUtf16(sitetexts::DamagedMenuFile);
                break;
            }
            if (!reader->readLine(name) || list.links.contains(name)) {
                list.damage = QString::fromUtf16(sitetexts::DamagedMenuFile);
                break;
            }
            list.links.insert(name, number);
            list.pages.append({name, number});
            if (number > list.largest)
                list.largest = qint16(number);
        }
    }
    // Sized even without a menu file: 0 pages give 1 entry, 3 pages give 4.
    menuLists.resetForEntries(int(list.pages.size()) + 1);
    return list;
}
