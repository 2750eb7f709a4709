#pragma once

#include <QString>

// Every file and folder of a site lies below the program folder (the folder of
// the running program, or the folder given with --root). This class is the one
// place where their names are built.
class SitePaths
{
public:
    explicit SitePaths(QString programFolder = QString());

    const QString &programFolder() const { return m_root; }

    QString tls() const;      // site sources, templates, hints, skin bitmaps
    QString wf() const;       // the generated web site
    QString scr() const;      // guestbook support files
    QString pic() const;      // pictures of the shipped templates
    QString buttons() const;  // menu button picture sets

    QString tlsFile(const QString &name) const;  // TLS/<name>
    QString wfFile(const QString &name) const;   // WF/<name>

    QString pageFile(int page) const;                          // TLS/UsFrm<n>
    QString menuFile() const;                                  // TLS/Mnu
    QString menuSpliceStamp() const;                           // TLS/MnuHtml
    QString templateFile(int collection, int index) const;     // TLS/Tmp<c>_<i>
    QString templateCaption(int collection, int index) const;  // TLS/ShLbl<c>_<i>.txt
    QString templatePreview(int collection, int index) const;  // TLS/ShImg<c>_<i>.jpg
    QString missingPreview() const;                            // TLS/ShImgX.jpg
    QString hintFile(int number) const;                        // TLS/H<nn>.rtf
    QString skin(const QString &bitmapName) const;             // TLS/<name>.bmp as given

    // "index.html" for page 1, "<n>.html" otherwise.
    static QString htmlFileName(int page);
    QString htmlFile(int page) const;

    // Picture copy of element k of page n: WF/<prefix><k>.<n> (prefix Pic, Fot, Bnn).
    QString elementPicture(const QString &prefix, int element, int page) const;

    static constexpr const char *PageFilePrefix = "UsFrm";

private:
    QString m_root;
};

// A file of TLS is a page file when its name begins with the five letters "UsFrm".
bool isPageFileName(const QString &fileName);
