/*
 * Base of the canvas element views and the helpers they share. Each view follows its model's
 * changed signal into refresh, which places the frame and calls the subclass's showParts. Presses
 * and focus on the frame or its watched parts emit activated, and double-clicks go to
 * partDoubleClicked. The free functions place, colour and fill part widgets and normalise line
 * ends.
 */
#include "elements/ui/elementview.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/asker.h"
#include "app/ui/widgets.h"
#include "elements/elementtexts.h"
#include "elements/fragmenttext.h"
#include "elements/imaging.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

ElementView::ElementView(ElementBase &model, ElementRef ref, ViewServices services, QWidget *parent)
    : QFrame(parent), m_services(services), m_model(model), m_ref(ref)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(&model, &ElementBase::changed, this, &ElementView::refresh);
}

void ElementView::refresh()
{
    // Setting a part's text can make its handler change the model, and the model's changed signal
    // would re-enter here mid-update.
    if (m_refreshing)
        return;  // a part's change handler may run while its text is being set
    m_refreshing = true;
    // The page drops the remainder of the element's place in pixels; so does the canvas.
    setGeometry(fragment::pagePx(m_model.Left), fragment::pagePx(m_model.Top), twips::toPx(qRound(m_model.Width)),
                twips::toPx(qRound(m_model.Height)));
    showParts();
    setVisible(m_model.Visible);
    update();
    m_refreshing = false;
}

QLabel *ElementView::makePictureHint(const QString &text)
{
    auto *hint = new QLabel(text, this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setFont(skinFont(7.5));
    return hint;
}

void ElementView::refusePicture(const QString &path)
{
    // Damaged keeps this initial text; the other two refusals replace it.
    const QString *text = &elementtexts::PictureDamaged;
    switch (imaging::refusalOf(path)) {
    case imaging::Refusal::NotAPicture: text = &elementtexts::NotAPicture; break;
    case imaging::Refusal::TooLarge: text = &elementtexts::PictureTooLarge; break;
    case imaging::Refusal::Damaged: break;
    }
    m_services.asker.ask(this, {text->arg(QFileInfo(path).fileName()), QMessageBox::Ok, QMessageBox::Warning, true});
}

void ElementView::watch(QWidget *part)
{
    part->installEventFilter(this);
}

bool ElementView::eventFilter(QObject *watched, QEvent *event)
{
    // A press is reported but not consumed, so the part still gets it, for example to place the
    // caret.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
        emit activated();
    else if (event->type() == QEvent::MouseButtonDblClick && partDoubleClicked(static_cast<QWidget *>(watched)))
        return true;  // handled once, not again by the surface under the part
    return QFrame::eventFilter(watched, event);
}

void ElementView::mousePressEvent(QMouseEvent *event)
{
    emit activated();
    event->accept();  // the press is the element's; the page under it must not see it
}

void ElementView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The surface passes itself, so subclasses can tell it apart from their parts.
    partDoubleClicked(this);
    event->accept();
}

QRect partRectFromTwips(const PartState &part)
{
    return pixelRectFromTwips(part);
}

QRect partRectFromPixels(const PartState &part)
{
    return pixelRect(part);
}

void placePart(QWidget *widget, const QRect &rect, bool visible)
{
    widget->setGeometry(rect);
    widget->setVisible(visible);
}

void colourPart(QWidget *widget, quint32 background, quint32 text)
{
    QPalette p = widget->palette();
    const QColor back = platformcolor::toQColor(background);
    const QColor fore = platformcolor::toQColor(text);
    // Both the edit roles and the window roles get the colours, so line edits, text areas and
    // labels take them alike.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        p.setColor(role, back);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        p.setColor(role, fore);
    // The disabled group gets the same colours, so a disabled part looks like an enabled one.
    p.setColor(QPalette::Disabled, QPalette::Text, fore);
    p.setColor(QPalette::Disabled, QPalette::Base, back);
    widget->setPalette(p);
    // Without auto-fill, a plain widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void showText(QLineEdit *edit, const QString &text)
{
    // setText would move the cursor to the end even when the text is the same.
    if (edit->text() != text)
        edit->setText(text);
}

QString crlfText(const QString &text)
{
    QString t = text;
    // CR LF first becomes LF so it is not turned into CR CR LF. A lone CR is left as it is.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}
