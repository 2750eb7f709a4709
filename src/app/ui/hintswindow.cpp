/*
 * A frameless skinned tool window that shows one RTF hint file at a time, with a hide button, an
 * about button with its label, and a grey size grip. The constructor builds the children and
 * places the caption once from the layout of the starting size; after that every resize recomputes
 * the whole layout in twips from the new pixel size. Both the hide button and a close by the
 * window manager only emit hideRequested, so the switching off is done by whoever listens to it.
 */
#include "app/ui/hintswindow.h"

#include "app/apptexts.h"
#include "app/hintslayout.h"
#include "app/rtfreader.h"
#include "app/sitepaths.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QTextEdit>

HintsWindow::HintsWindow(const SitePaths &paths, QWidget *parent)
    : SkinnedWindow(paths.tls(), Qt::Tool, parent), m_paths(paths)
{
    setWindowTitle(QString::fromUtf16(apptexts::HintsTitle));
    setCaptionText(QString::fromUtf16(apptexts::HintsCaption));
    setMinButton(false);
    setMaxButton(false);
    setMinimumSize(twips::toPx(hintslayout::MinimumSize));
    // A window to read: showing it never takes the keyboard from the window
    // the user types in (the page-name box while the prompt shows the hints).
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_hide = new PictureButton(skinFolder(), this);
    m_hide->setFaces("bt_H.bmp", "bt_HD.bmp");
    // The button only reports the request; hiding the window is left to the listener.
    connect(m_hide, &PictureButton::released, this, &HintsWindow::hideRequested);

    m_about = new PictureButton(skinFolder(), this);
    m_about->setFaces("YELLOW.bmp", "YELLOW_D.bmp");
    m_aboutLabel = new ButtonLabel(QString::fromUtf16(apptexts::AboutButton), m_about, this);
    m_aboutLabel->setFont(skinFont(8.25, true));
    connect(m_about, &PictureButton::released, this, [this] { showHint(AboutHint); });

    m_corner = new QSizeGrip(this);
    setBackground(m_corner, QColor(0xC0, 0xC0, 0xC0));

    // At the starting size the labels are shifted right so the light label starts at
    // LabelsStartLeft, the shadow label keeping its offset from it; later resizes use the layout's
    // label places unshifted.
    const hintslayout::Layout start = hintslayout::layout(hintslayout::WindowSize);
    const QPoint labelShift(hintslayout::LabelsStartLeft - start.lightLabel.x(), 0);
    placeCaption(start.caption, start.lightLabel + labelShift, start.shadowLabel + labelShift);

    // The off-then-on pair moves the title into the tag and back, applying the settings chosen
    // above (no minimise, no maximise) to the window flags.
    resizeTwips(hintslayout::WindowSize);
    setCaptionBar(false);
    setCaptionBar(true);
    centreOnScreen(this);
    // When the start hint file cannot be read, hintShown() stays -1.
    showHint(StartHint);
}

bool HintsWindow::showHint(int number)
{
    // On a failed load m_hint is left as it was.
    if (!rtf::load(m_paths.hintFile(number), *m_text->document()))
        return false;
    m_text->moveCursor(QTextCursor::Start);  // a new hint is read from its beginning
    m_hint = number;
    return true;
}

void HintsWindow::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    // No layout is computed for the size of a minimised window.
    if (isMinimized())
        return;
    // The layout is defined in twips, so the pixel size is multiplied back by 15: a 400 × 300
    // pixel window gives 6000 × 4500 twips.
    const hintslayout::Layout l = hintslayout::layout(twips::fromPx(event->size()));
    placeTwips(m_text, l.text);
    placeCaption(l.caption, l.lightLabel, l.shadowLabel);
    placeTwips(m_hide, l.hideButton);
    placeTwips(m_about, l.aboutButton);
    placeTwips(m_aboutLabel, l.aboutButton);
    placeTwips(m_corner, l.corner);
    // Raised after placing so the buttons, the label and the grip stay above the text box and
    // caption picture where they overlap; the label is raised after its button so it lies on top
    // of it.
    m_hide->raise();
    m_about->raise();
    m_aboutLabel->raise();
    m_corner->raise();
}

void HintsWindow::closeEvent(QCloseEvent *event)
{
    // The close goes ahead, and hideRequested lets the switch record the hints as hidden and set
    // the button face.
    event->accept();
    emit hideRequested();
}
