/*
 * A Qt file-open dialog with a side panel that previews the highlighted picture and shows its
 * format, size, bits per pixel and file size. Captions come from pictureDialogCaption by numeric
 * id. InfoParts both orders the information rows and keys m_values, which showFile fills each time
 * the current file changes. chosenFile and infoValue read the results back.
 */
#include "elements/ui/pictureopendialog.h"

#include "elements/elementtexts.h"
#include "elements/imaging.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize PreviewSize{200, 160};
// Each id captions one row of the information box and keys that row's value label in m_values.
constexpr int InfoParts[] = {198, 200, 201, 202, 203};

}  // namespace

QString pictureDialogCaption(int part)
{
    // The search is linear; an id without a caption gives an empty string.
    for (const auto &[id, caption] : elementtexts::PictureDialogCaptions) {
        if (id == part)
            return caption;
    }
    return {};
}

PictureOpenDialog::PictureOpenDialog(QWidget *parent, const QString &startFolder, const QStringList &nameFilters)
    : QFileDialog(parent)
{
    // The non-native dialog is built on a QGridLayout, which the side panel is added to below.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(elementtexts::PictureDialogTitle);
    setLabelText(QFileDialog::FileName, elementtexts::PictureDialogFileLabel);
    setLabelText(QFileDialog::LookIn, pictureDialogCaption(349));
    setLabelText(QFileDialog::FileType, pictureDialogCaption(348));
    setLabelText(QFileDialog::Accept, pictureDialogCaption(340));
    setLabelText(QFileDialog::Reject, pictureDialogCaption(1));
    setDirectory(startFolder);
    setNameFilters(nameFilters);
    if (!nameFilters.isEmpty())
        selectNameFilter(nameFilters.constFirst());

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    auto *previewBox = new QGroupBox(pictureDialogCaption(347), side);
    auto *previewLayout = new QVBoxLayout(previewBox);
    m_preview = new QLabel(previewBox);
    m_preview->setFixedSize(PreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    previewLayout->addWidget(m_preview);
    sideLayout->addWidget(previewBox);

    auto *infoBox = new QGroupBox(pictureDialogCaption(197).trimmed(), side);
    auto *infoLayout = new QFormLayout(infoBox);
    for (const int part : InfoParts) {
        auto *value = new QLabel(infoBox);
        m_values.insert(part, value);
        infoLayout->addRow(pictureDialogCaption(part), value);
    }
    sideLayout->addWidget(infoBox);
    sideLayout->addStretch();

    // The panel takes a new column to the right that spans every row. If the layout is not a grid,
    // the panel is not added to any layout.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &PictureOpenDialog::showFile);
}

QString PictureOpenDialog::chosenFile() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString PictureOpenDialog::infoValue(int part) const
{
    const QLabel *label = m_values.value(part);
    return label ? label->text() : QString();
}

void PictureOpenDialog::showFile(const QString &path)
{
    const std::optional<imaging::FileInfo> info = imaging::readFileInfo(path);
    // All values and the preview are cleared first, so a file that cannot be read as a picture
    // shows an empty panel.
    for (QLabel *value : std::as_const(m_values))
        value->clear();
    m_preview->clear();
    if (!info)
        return;

    m_values[198]->setText(info->formatText);
    m_values[200]->setText(QString::number(info->size.width()));
    m_values[201]->setText(QString::number(info->size.height()));
    m_values[202]->setText(QString::number(info->bitsPerPixel));
    m_values[203]->setText(imaging::fileSizeText(info->fileSize));

    QImageReader reader(path);
    const QSize own = info->size;
    // Only larger pictures are scaled down, keeping their aspect: 800 x 600 becomes 200 x 150.
    // Smaller pictures show at their own size.
    if (own.width() > PreviewSize.width() || own.height() > PreviewSize.height())
        reader.setScaledSize(own.scaled(PreviewSize, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    // A picture whose pixels fail to decode keeps its information but shows no preview.
    if (!image.isNull())
        m_preview->setPixmap(QPixmap::fromImage(image));
}
