#pragma once

#include <QString>

class QWidget;

// Where the element views get a file from the user: the text window's body
// file and the picture of the three picture-bearing elements. The editor uses
// the dialogs; tests answer directly.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // `filter` is in the "description|patterns|description|patterns" form the
    // elements keep. An empty result means the user cancelled.
    virtual QString chooseTextFile(QWidget *parent, const QString &startFolder, const QString &filter) = 0;
    virtual QString choosePicture(QWidget *parent, const QString &startFolder, const QString &filter) = 0;
};

// The file-open dialog for text files and the picture-open dialog with its
// preview and file information.
class DialogFileChooser : public FileChooser
{
public:
    QString chooseTextFile(QWidget *parent, const QString &startFolder, const QString &filter) override;
    QString choosePicture(QWidget *parent, const QString &startFolder, const QString &filter) override;
};

// The name filters of a file dialog for a "description|patterns|..." filter.
// Patterns match letters of either case ("*.TXT" also finds "notes.txt"), and
// "*.*" matches every file.
QStringList dialogNameFilters(const QString &filter);

// The folder a dialog starts in: `folder` when it exists, else the home folder
// (the elements start in "C:\", which other systems do not have).
QString dialogStartFolder(const QString &folder);
