/*
 * Shows a MetaPanel's title and keyword boxes and hands each edit to the model. The constructor
 * leaves the boxes empty; LoadMETA loads the model and fills them. While it fills, m_filling is
 * set so the title's textChanged, which also fires on programmatic changes, does not send the
 * loaded text back. A keyword edit goes to the model, which may rewrite the text, move focus to
 * another box or report too many keywords, shown as a warning through the asker.
 */
#include "panels/ui/metapanelwidget.h"

#include "app/ui/asker.h"
#include "app/twips.h"
#include "app/ui/widgets.h"
#include "panels/metapanel.h"
#include "panels/paneltexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// A centred bold caption with a fixed UTF-16 text, placed in twips.
QLabel *caption(const char16_t *text, const QRect &twipsRect, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf16(text), parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(skinFont(8.25, true));
    placeTwips(label, twipsRect);
    return label;
}

void whiteBox(QWidget *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    box->setPalette(p);
}

}  // namespace

MetaPanelWidget::MetaPanelWidget(MetaPanel &model, Asker &asker, QWidget *parent)
    : QWidget(parent), m_model(model), m_asker(&asker)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    // This panel paints its own fixed background colour instead of using the panelparts dress.
    p.setColor(QPalette::Window, QColor(0xFF, 0xFA, 0xCD));
    setPalette(p);
    resize(twips::toPx(SizeTwips));

    caption(paneltexts::MetaCaption, {120, 0, 2115, 315}, this);
    m_title = new QTextEdit(this);
    m_title->setAcceptRichText(false);
    m_title->setFont(skinFont(8.25));
    whiteBox(m_title);
    placeTwips(m_title, {120, 300, 2115, 675});
    // textChanged fires for setPlainText too, so the guard is what keeps LoadMETA from echoing the
    // title into titleBoxChanged.
    connect(m_title, &QTextEdit::textChanged, this, [this] {
        if (!m_filling)
            m_model.titleBoxChanged(m_title->toPlainText());
    });

    caption(paneltexts::MetaKeywords, {180, 1080, 1995, 255}, this);
    // Boxes are stacked 360 twips apart, 315 tall: box i has its top at 1320 + 360·i, so box 2
    // starts at 2040.
    for (int i = 0; i < MetaPanel::KeywordCount; ++i) {
        auto *box = new QLineEdit(this);
        box->setFont(skinFont(8.25));
        whiteBox(box);
        placeTwips(box, {180, 1320 + 360 * i, 1995, 315});
        // textEdited fires only on user typing, so the keyword boxes need no m_filling guard.
        connect(box, &QLineEdit::textEdited, this, [this, i] { keywordEdited(i); });
        m_keywords[size_t(i)] = box;
    }
    caption(paneltexts::MetaPageColour, {60, 3660, 2175, 195}, this);
}

void MetaPanelWidget::LoadMETA()
{
    // The model loads first, so the boxes show its freshly loaded state.
    m_model.LoadMETA();
    m_filling = true;
    m_title->setPlainText(m_model.titleBox());
    for (int i = 0; i < MetaPanel::KeywordCount; ++i)
        m_keywords[size_t(i)]->setText(m_model.keywordBox(i));
    m_filling = false;
}

void MetaPanelWidget::keywordEdited(int i)
{
    QLineEdit *box = m_keywords[size_t(i)];
    const MetaPanel::KeywordChange change = m_model.keywordBoxChanged(i, box->text());
    // The model may have changed the text; it is written back only when different, since setText
    // moves the cursor.
    if (box->text() != m_model.keywordBox(i)) {
        const QSignalBlocker block(box);
        box->setText(m_model.keywordBox(i));
    }
    // A negative index means focus stays; a hidden box is never given focus.
    if (change.moveFocusTo >= 0 && m_keywords[size_t(change.moveFocusTo)]->isVisible())
        m_keywords[size_t(change.moveFocusTo)]->setFocus();
    if (change.tooMany)
        m_asker->ask(this,
                     {QString::fromUtf16(paneltexts::TooManyKeywords), QMessageBox::Ok, QMessageBox::Warning, true});
}
