/*
 * Builds the chooser window once and refills it on each openChooser: load re-reads the menu file
 * into the listing and the list widget, resets the gallery and fixes the size. A click on a name
 * sets the current page and shows the change and remove buttons. A double click, the change button
 * or a gallery template hides the window and hands over to the editor host. Removing page 1 clears
 * the site after one or two questions; other pages go to the editor host. Closing always asks
 * first, and m_ending keeps the question from being asked twice.
 */
#include "site/ui/pagechooser.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/asker.h"
#include "app/ui/editorhost.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "site/chooserlayout.h"
#include "site/clearsite.h"
#include "site/sitetexts.h"
#include "site/ui/templategallery.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPainter>

namespace {

ButtonLabel *makeButtonLabel(const char16_t *text, PictureButton *button, QWidget *parent)
{
    // Each label is tied to its button, shares its twips rectangle and is drawn bold at 9.75.
    auto *label = new ButtonLabel(QString::fromUtf16(text), button, parent);
    label->setFont(skinFont(9.75, true));
    return label;
}

}  // namespace

PageChooser::PageChooser(AppState &state, Asker &asker, EditorHost *editor, QWidget *parent)
    : SkinnedWindow(state.paths.tls(), Qt::Window, parent), m_state(state), m_asker(asker), m_editor(editor)
{
    setWindowTitle(QString::fromUtf16(apptexts::ChooserTitle));
    setCaptionText(QString::fromUtf16(apptexts::ProgramCaption));
    setMinButton(false);
    setMaxButton(false);
    setBackground(this, platformcolor::toQColor(platformcolor::ButtonFace));

    m_listCaption = new QLabel(QString::fromUtf16(sitetexts::ListCaption), this);
    m_listCaption->setObjectName("Label1");
    m_listCaption->setFont(skinFont(8.25, true));
    placeTwips(m_listCaption, chooserlayout::ListCaption);

    m_emptySiteNote = new QLabel(QString::fromUtf16(sitetexts::EmptySiteNote), this);
    m_emptySiteNote->setObjectName("EmptySiteNote");
    m_emptySiteNote->setFont(skinFont(9.75, true));
    m_emptySiteNote->setWordWrap(true);
    m_emptySiteNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(m_emptySiteNote, chooserlayout::EmptySiteNote);

    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setFont(skinFont(9.75));
    placeTwips(m_list, chooserlayout::List);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { listClick(m_list->row(item)); });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { listDoubleClick(m_list->row(item)); });

    m_change = new PictureButton(skinFolder(), this);
    m_change->setObjectName("btOK");
    m_change->setFaces("GREEN.bmp", "GREEN_D.bmp");
    m_changeLabel = makeButtonLabel(sitetexts::Change, m_change, this);
    m_changeLabel->setObjectName("Label3");
    placeTwips(m_change, chooserlayout::ChangeButton);
    placeTwips(m_changeLabel, chooserlayout::ChangeButton);
    // true for an existing page; templates open the editor with false.
    connect(m_change, &PictureButton::released, this, [this] { showEditor(true); });

    m_remove = new PictureButton(skinFolder(), this);
    m_remove->setObjectName("btDel");
    m_remove->setFaces("RED.bmp", "RED_D.bmp");
    m_removeLabel = makeButtonLabel(sitetexts::Remove, m_remove, this);
    m_removeLabel->setObjectName("Label4");
    placeTwips(m_remove, chooserlayout::RemoveButton);
    placeTwips(m_removeLabel, chooserlayout::RemoveButton);
    connect(m_remove, &PictureButton::released, this, &PageChooser::DelPage);

    m_minimise = new PictureButton(skinFolder(), this);
    m_minimise->setFaces("bt_H.bmp", "bt_HD.bmp");
    connect(m_minimise, &PictureButton::released, this, &QWidget::showMinimized);
    m_close = new PictureButton(skinFolder(), this);
    m_close->setFaces("bt_X.bmp", "bt_HD.bmp");
    // confirmEnd sets m_ending on Yes, so the closeEvent that close() raises does not ask again.
    connect(m_close, &PictureButton::released, this, [this] {
        if (confirmEnd())
            close();
    });

    m_gallery = new TemplateGallery(state.paths, this);
    connect(m_gallery, &TemplateGallery::templateChosen, this, &PageChooser::LoadShablon);
}

void PageChooser::openChooser()
{
    load();
    show();
    raise();
    activateWindow();
    // Asked after show, so the warning stands over the visible window; load re-reads the file, so
    // the warning returns on every opening until the file is whole.
    if (!m_listing.damage.isEmpty())
        m_asker.ask(this, {m_listing.damage, QMessageBox::Ok, QMessageBox::Warning, true});
}

void PageChooser::load()
{
    // Cleared on every load, so a later close asks again.
    m_ending = false;
    m_state.setChooserPaths();
    LoadList();
    m_gallery->reset();
    m_list->setFixedHeight(twips::toPx(chooserlayout::ListHeight));
    resizeTwips(chooserlayout::WindowSize);
    // The size set from twips is then fixed, so the window cannot be resized.
    setFixedSize(size());
    centreOnScreen(this);
    setCaptionBar(false);
    setCaptionBar(true);
}

void PageChooser::LoadList()
{
    // Cleared first so a reload does not add the names twice.
    m_list->clear();
    // The global LoadList, not this member; it also resizes m_menuLists.
    m_listing = ::LoadList(m_state.MnuPath, m_menuLists);
    for (const PageListing::Page &page : m_listing.pages)
        m_list->addItem(page.name);
    // Without a menu file the site has no pages and only the gallery is offered;
    // the buttons wait for a click on a name.
    showPageControls(m_listing.menuExists, false);
}

void PageChooser::showPageControls(bool list, bool buttons)
{
    m_listCaption->setVisible(list);
    m_list->setVisible(list);
    m_emptySiteNote->setVisible(!list);
    for (QWidget *w : {static_cast<QWidget *>(m_change), static_cast<QWidget *>(m_changeLabel),
                       static_cast<QWidget *>(m_remove), static_cast<QWidget *>(m_removeLabel)})
        w->setVisible(buttons);
}

void PageChooser::listClick(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    // Every row's text is a key of links, since both come from the same listing.
    m_state.choosePage(m_listing.links.value(m_list->item(row)->text()));
    showPageControls(true, true);
}

void PageChooser::listDoubleClick(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    m_state.choosePage(m_listing.links.value(m_list->item(row)->text()));
    showEditor(true);
}

void PageChooser::LoadShablon(int collection, int index)
{
    // The largest page number read from the menu goes with the choice; it is 0 when there is no
    // menu file.
    m_state.chooseTemplate(collection, index, m_listing.largest);
    showEditor(false);
}

void PageChooser::showEditor(bool saveOk)
{
    // Without an editor host the choice is only recorded and the chooser stays shown.
    if (!m_editor)
        return;
    hide();
    m_editor->openEditor(saveOk);
}

void PageChooser::DelPage()
{
    // Any page but 1 is removed by the editor host, which asks its own question.
    if (m_state.CurPage != 1) {
        if (m_editor)
            m_editor->removePage();
        return;
    }
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    // Example: with 3 pages and page 1 chosen, FirstPageQuestion and then WholeSiteQuestion must
    // both get Yes; any other answer returns with nothing removed.
    if (m_listing.pages.size() == 1) {
        // The only page: removing it clears the whole site, so it is asked once.
        if (m_asker.ask(this, {QString::fromUtf16(sitetexts::RemovePageQuestion), yesNo, QMessageBox::Warning, true})
            != QMessageBox::Yes)
            return;
    } else {
        if (m_asker.ask(this, {QString::fromUtf16(sitetexts::FirstPageQuestion), yesNo, QMessageBox::Warning, true})
            != QMessageBox::Yes)
            return;
        if (m_asker.ask(this, {QString::fromUtf16(sitetexts::WholeSiteQuestion), yesNo, QMessageBox::Warning, true})
            != QMessageBox::Yes)
            return;
    }
    ClearSite();
}

void PageChooser::ClearSite()
{
    ::ClearSite(m_state.paths);
    // Reopening re-reads the menu file and shows the list or the empty-site note from what
    // remains.
    openChooser();
}

bool PageChooser::confirmEnd()
{
    const Question question{QString::fromUtf16(apptexts::EndProgramQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, false};
    m_ending = m_asker.ask(this, question) == QMessageBox::Yes;
    return m_ending;
}

void PageChooser::closeEvent(QCloseEvent *event)
{
    // The window system's close (Alt+F4) asks the same question as the close button.
    if (!m_ending && !confirmEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only for an accepted close.
    emit endProgram();
}

void PageChooser::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    // Frame parts follow the current size, converted to twips for the layout.
    const chooserlayout::Frame f = chooserlayout::frame(twips::fromPx(size()));
    placeCaption(f.caption, f.lightLabel, f.shadowLabel);
    placeTwips(m_minimise, f.minimise);
    placeTwips(m_close, f.close);
    placeTwips(m_gallery, f.gallery);
    // Raised so that siblings created later, such as the gallery, do not cover them.
    m_minimise->raise();
    m_close->raise();
}

void PageChooser::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    const chooserlayout::Frame f = chooserlayout::frame(twips::fromPx(size()));
    QPainter painter(this);
    painter.setPen(QColor(0x00, 0x40, 0x40));
    // drawRect with a 1-pixel pen covers one pixel more than the rect, so shrinking by one keeps
    // the outline inside the window.
    painter.drawRect(twips::toPx(f.outline).adjusted(0, 0, -1, -1));
}
