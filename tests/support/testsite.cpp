/*
 * Builds a temporary site folder for tests. The constructor creates TLS and WF and, when asked,
 * copies the build's TLS, PIC, Buttons and SCR trees into it. The write helpers create missing
 * parent folders first, and writeMenu lays out a menu file of link records.
 */
#include "testsite.h"

#include "app/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
// Recreates every file and subfolder of `from` at the same relative path under `to`; QFile::copy
// leaves an existing target untouched.
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(it.filePath(), target);
    }
}
}  // namespace

TestSite::TestSite(bool withShippedData)
{
    QDir root(m_dir.path());
    root.mkdir("TLS");
    root.mkdir("WF");
    if (withShippedData) {
        for (const char *folder : {"TLS", "PIC", "Buttons", "SCR"})
            copyTree(buildDir() + '/' + folder, root.filePath(folder));
    }
}

QString TestSite::buildDir()
{
    return QStringLiteral(VELORIN_BUILD_DIR);
}

void TestSite::writeBytes(const QString &relative, const QByteArray &bytes) const
{
    const QString file = path(relative);
    // Creating the parent lets nested relative paths such as "Buttons/x.png" be written.
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void TestSite::writeUtf16(const QString &relative, const QStringList &lines) const
{
    writeBytes(relative, textfile::encodeUtf16Lines(lines));
}

QByteArray TestSite::readBytes(const QString &relative) const
{
    // A missing or unreadable file gives an empty array.
    return textfile::readBytes(path(relative)).value_or(QByteArray());
}

void TestSite::writeMenu(const QList<QPair<int, QString>> &pages) const
{
    const QString sep = QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~");
    QStringList lines{sep, "Frame1", "Arial", "True", "False", "Arial", "10", "0"};
    // Each link record's top starts at 200 and grows by 600, so three pages stand at 200, 800 and
    // 1400.
    int top = 200;
    for (const auto &[number, name] : pages) {
        lines << sep << "LbLinks" << QString::number(number) << name << "True"
              << "16777215"
              << "True"
              << "False"
              << "Arial"
              << "10"
              << "0"
              << "495"
              << "100" << QString::number(top) << "1500"
              << "" << name << "1500" << name << QStringLiteral("~$#%ЪЪ№ /endTEXT/ №ЪЪ%#$~") << "";
        top += 600;
    }
    writeUtf16("TLS/Mnu", lines);
}
