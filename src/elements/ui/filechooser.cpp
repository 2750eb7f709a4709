/*
 * Turns the elements' "description|patterns" filters into file-dialog name filters and opens the
 * text and picture dialogs. dialogNameFilters makes every pattern match either case through
 * anyCasePattern, and dialogStartFolder falls back to the home folder. Both dialogs use these two
 * helpers, and either dialog returns an empty path on cancel.
 */
#include "elements/ui/filechooser.h"

#include "elements/ui/pictureopendialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// "*.TXT" -> "*.[tT][xX][tT]"; "*.*" -> "*".
QString anyCasePattern(const QString &pattern)
{
    if (pattern == u"*.*")
        return QStringLiteral("*");
    QString out;
    for (const QChar c : pattern) {
        // Only letters that have two cases get a bracket class, so digits, wildcards and caseless
        // letters pass through unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += u'[' + c.toLower() + c.toUpper() + u']';
        else
            out += c;
    }
    return out;
}

}  // namespace

QStringList dialogNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // The loop walks description and pattern pairs; a trailing description without patterns is
    // dropped. "Text|*.txt;*.rtf" gives "Text (*.[tT][xX][tT] *.[rR][tT][fF])".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts))
            patterns << anyCasePattern(p.trimmed());
        filters << parts.at(i).trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

QString dialogStartFolder(const QString &folder)
{
    QString native = folder;
    // Backslash separators become slashes before the folder is checked.
    native.replace(u'\\', u'/');
    return QFileInfo(native).isDir() ? native : QDir::homePath();
}

QString DialogFileChooser::chooseTextFile(QWidget *parent, const QString &startFolder, const QString &filter)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(dialogStartFolder(startFolder));
    dialog.setNameFilters(dialogNameFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DialogFileChooser::choosePicture(QWidget *parent, const QString &startFolder, const QString &filter)
{
    PictureOpenDialog dialog(parent, dialogStartFolder(startFolder), dialogNameFilters(filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFile();
}
