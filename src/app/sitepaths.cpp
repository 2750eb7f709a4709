/*
 * Builds every site path from one cleaned root, by appending fixed folder names and file names
 * made from page, element, collection and index numbers.
 */
#include "app/sitepaths.h"

#include <QDir>

// Cleaning drops a trailing slash, so "/s/" becomes "/s" and tls() gives "/s/TLS" rather than
// "/s//TLS".
SitePaths::SitePaths(QString programFolder) : m_root(QDir::cleanPath(std::move(programFolder))) { }

QString SitePaths::tls() const
{
    return m_root + "/TLS";
}
QString SitePaths::wf() const
{
    return m_root + "/WF";
}
QString SitePaths::scr() const
{
    return m_root + "/SCR";
}
QString SitePaths::pic() const
{
    return m_root + "/PIC";
}
QString SitePaths::buttons() const
{
    return m_root + "/Buttons";
}

QString SitePaths::tlsFile(const QString &name) const
{
    return tls() + '/' + name;
}
QString SitePaths::wfFile(const QString &name) const
{
    return wf() + '/' + name;
}

QString SitePaths::pageFile(int page) const
{
    return tlsFile(QString::fromLatin1(PageFilePrefix) + QString::number(page));
}

QString SitePaths::menuFile() const
{
    return tlsFile("Mnu");
}

QString SitePaths::menuSpliceStamp() const
{
    return tlsFile("MnuHtml");
}

QString SitePaths::templateFile(int collection, int index) const
{
    return tlsFile(QStringLiteral("Tmp%1_%2").arg(collection).arg(index));
}

QString SitePaths::templateCaption(int collection, int index) const
{
    return tlsFile(QStringLiteral("ShLbl%1_%2.txt").arg(collection).arg(index));
}

QString SitePaths::templatePreview(int collection, int index) const
{
    return tlsFile(QStringLiteral("ShImg%1_%2.jpg").arg(collection).arg(index));
}

QString SitePaths::missingPreview() const
{
    return tlsFile("ShImgX.jpg");
}

QString SitePaths::hintFile(int number) const
{
    // The number is padded to at least two digits: 7 gives TLS/H07.rtf and 123 gives TLS/H123.rtf.
    return tlsFile(QStringLiteral("H%1.rtf").arg(number, 2, 10, QLatin1Char('0')));
}

QString SitePaths::skin(const QString &bitmapName) const
{
    return tlsFile(bitmapName);
}

QString SitePaths::htmlFileName(int page)
{
    // Page 1 gives "index.html" and page 3 gives "3.html".
    return page == 1 ? QStringLiteral("index.html") : QString::number(page) + ".html";
}

QString SitePaths::htmlFile(int page) const
{
    return wfFile(htmlFileName(page));
}

QString SitePaths::elementPicture(const QString &prefix, int element, int page) const
{
    // Prefix "Pic", element 2 and page 5 give WF/Pic2.5.
    return wfFile(prefix + QString::number(element) + '.' + QString::number(page));
}

bool isPageFileName(const QString &fileName)
{
    // The match is case sensitive, so "usfrm1" is not a page file.
    return fileName.startsWith(QLatin1String(SitePaths::PageFilePrefix), Qt::CaseSensitive);
}
