/*
 * Builds the add-element dialog as a fixed-size tool window with six white frames laid out from
 * the Frames table. Each frame holds a centred caption and a picture loaded from the site's tls
 * files. The dialog filters events on each picture and, where the table allows, on its frame. A
 * left-button release on either emits chosen with that frame's position as the Choice and closes
 * the dialog, which then deletes itself; Cancel and Escape only close it.
 */
#include "editor/ui/adddialog.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "editor/addpictures.h"
#include "editor/editorwindowlayout.h"
#include "editor/ui/editorwindowtexts.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// One frame of the dialog. Its position i in Frames is both Choice(i) and the index into
// addpictures::FileNames, so entries must stay in Choice order; column and row pick the cell given
// to addFrame.
struct FrameSpec
{
    const char16_t *caption;
    int column;
    int row;
    bool frameReacts;  // a click on the frame itself chooses too, not only the picture
};

// Frame1 to Frame6, as the dialog lays them out.
constexpr FrameSpec Frames[AddElementDialog::Count] = {
    {editorwindowtexts::AddTextWindow, 0, 0, true}, {editorwindowtexts::AddPictureText, 0, 2, true},
    {editorwindowtexts::AddBanner, 1, 2, true},     {editorwindowtexts::AddPicture, 1, 1, false},
    {editorwindowtexts::AddTextLine, 0, 1, false},  {editorwindowtexts::AddGuestbook, 1, 0, true},
};

}  // namespace

AddElementDialog::AddElementDialog(const SitePaths &paths, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("FormAdd");
    // Every close deletes the dialog, whether by a choice, Cancel, Escape or the close box, so a
    // pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(editorwindowtexts::AddDialogTitle));
    setBackground(this, platformcolor::toQColor(platformcolor::ButtonFace));
    setFixedSize(twips::toPx(editorwindowlayout::AddDialogSize));

    for (int i = 0; i < Count; ++i) {
        const FrameSpec &entry = Frames[i];
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        frame->setFrameShape(QFrame::Box);
        setBackground(frame, Qt::white);
        frame->setCursor(Qt::PointingHandCursor);
        placeTwips(frame, editorwindowlayout::addFrame(entry.column, entry.row));

        auto *caption = new QLabel(QString::fromUtf16(entry.caption), frame);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(skinFont(8.25, true));
        // Clicks pass through the caption to the frame beneath it, so a click on the text counts
        // only where the frame itself reacts.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(caption, editorwindowlayout::AddFrameCaption);

        auto *picture = new PictureBox(frame);
        picture->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        picture->showPicture(paths.tlsFile(QString::fromLatin1(addpictures::FileNames[i])));
        placeTwips(picture, editorwindowlayout::AddFramePicture);

        // Frames whose frameReacts is false choose only through their picture.
        picture->installEventFilter(this);
        if (entry.frameReacts)
            frame->installEventFilter(this);
        m_frames[size_t(i)] = frame;
        m_pictures[size_t(i)] = picture;
    }

    m_cancel = new QPushButton(QString::fromUtf16(editorwindowtexts::AddCancel), this);
    m_cancel->setObjectName("Cancel");
    placeTwips(m_cancel, editorwindowlayout::AddCancelButton);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void AddElementDialog::choose(Choice c)
{
    // chosen is emitted before close, so its receivers still see a live dialog; WA_DeleteOnClose
    // then deletes it later.
    emit chosen(c);
    close();
}

bool AddElementDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release chooses. Returning true keeps the event from the frame or
    // picture, and any other event goes on to QWidget's filter.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < Count; ++i) {
            if (watched == m_frames[size_t(i)] || watched == m_pictures[size_t(i)]) {
                choose(Choice(i));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
