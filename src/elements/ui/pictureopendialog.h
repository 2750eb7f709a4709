#pragma once

#include <QFileDialog>

class QLabel;

// The picture-open dialog of the picture, picture-with-text and banner
// elements: a file dialog with the captions the program always used, and a
// side panel that previews the selected picture and tells its format, size in
// pixels, colour bits and file size.
class PictureOpenDialog : public QFileDialog
{
    Q_OBJECT

public:
    PictureOpenDialog(QWidget *parent, const QString &startFolder, const QStringList &nameFilters);

    QString chosenFile() const;

    // Shows the preview and the information of `path` (the dialog calls it as
    // the selection moves); clears both for anything that is not a picture.
    void showFile(const QString &path);

    QLabel *preview() const { return m_preview; }
    // The value beside an information caption, by the caption's part number
    // (198 format, 200 width, 201 height, 202 colour bits, 203 file size).
    QString infoValue(int part) const;

private:
    QLabel *m_preview;
    QMap<int, QLabel *> m_values;
};

// The dialog's caption of a part, by the part's number.
QString pictureDialogCaption(int part);
