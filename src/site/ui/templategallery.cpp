/*
 * Builds the gallery once: sixteen collection tabs, kept hidden until TestNewTemp finds their
 * collections, and sixteen previews with captions on a strip inside a viewport. chooseTab records
 * the collection and refills every place from templatecatalog::slot. The up-down control and the
 * mouse wheel move the strip sideways through scrollTo. A pressed preview emits templateChosen
 * with the collection chosen at that moment and its place.
 */
#include "site/ui/templategallery.h"

#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/updown.h"
#include "app/ui/widgets.h"
#include "site/chooserlayout.h"
#include "site/gallerylayout.h"
#include "site/sitetexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWheelEvent>

namespace {

// Caption files are Windows text with CR LF line ends.
QString displayText(QString text)
{
    // CR LF goes first; replacing lone CR first would turn each CR LF into two line breaks, so
    // "a\r\nb" would become "a\n\nb" instead of "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');
    return text;
}

}  // namespace

TemplateGallery::TemplateGallery(const SitePaths &paths, QWidget *parent) : QFrame(parent), m_paths(paths)
{
    setBackground(this, chooserlayout::galleryBackground());

    auto *heading = new QLabel(QString::fromUtf16(sitetexts::GalleryCaption), this);
    heading->setObjectName("Label2");
    heading->setFont(skinFont(8.25, true));
    placeTwips(heading, gallerylayout::Caption);

    for (int c = 0; c < templatecatalog::Collections; ++c) {
        auto *tab = new PictureButton(m_paths.tls(), this);
        tab->setObjectName(QStringLiteral("Sel%1").arg(c));
        tab->setFace("TAB_E.bmp");
        auto *label = new ButtonLabel(QString::fromUtf16(sitetexts::CollectionNames[c]), nullptr, this);
        label->setObjectName(QStringLiteral("lbS%1").arg(c));
        placeTwips(tab, gallerylayout::tab(c));
        placeTwips(label, gallerylayout::tabCaption(c));
        // The narrower face, a size smaller where a long name needs it, so
        // that every name fits between its tab's slanted sides.
        QFont font = skinFont(8, false, QStringLiteral("Arial"));
        // Shrinks one pixel at a time while the name is wider than its label, stopping at 8 pixels
        // even if it still does not fit.
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
            font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        // Hidden until TestNewTemp finds the collection.
        tab->setVisible(false);
        label->setVisible(false);
        connect(tab, &PictureButton::pressed, this, [this, c] { chooseTab(c); });
        connect(label, &ButtonLabel::pressed, this, [this, c] { chooseTabByLabel(c); });
        m_tabs[c] = tab;
        m_tabLabels[c] = label;
    }

    m_viewport = new QWidget(this);
    m_viewport->setObjectName("Picture1");
    placeTwips(m_viewport, gallerylayout::Viewport);
    setBackground(m_viewport, QColor(0x80, 0x80, 0x80));
    // The filter turns wheel events over the viewport into up-down steps.
    m_viewport->installEventFilter(this);

    m_strip = new QWidget(m_viewport);
    m_strip->setObjectName("Picture2");
    // The strip is a child of the viewport, so moving it scrolls the previews while the viewport
    // clips the rest.
    placeTwips(m_strip, QRect(QPoint(0, gallerylayout::StripTop), gallerylayout::Strip));
    setBackground(m_strip, Qt::white);

    for (int i = 0; i < Count; ++i) {
        auto *preview = new PictureButton(m_paths.tls(), m_strip);
        preview->setObjectName(QStringLiteral("ShI%1").arg(i));
        preview->setCursor(Qt::PointingHandCursor);
        placeTwips(preview, gallerylayout::preview(i));
        // m_collection is read at press time, so the press follows whichever tab was chosen since.
        connect(preview, &PictureButton::pressed, this, [this, i] { emit templateChosen(m_collection, i); });
        auto *caption = new QLabel(m_strip);
        caption->setObjectName(QStringLiteral("Lb%1").arg(i));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        // Captions from files stand on a tinted ground; replacements are transparent.
        setBackground(caption, chooserlayout::galleryBackground().lighter(104));
        placeTwips(caption, gallerylayout::caption(i));
        m_previews[i] = preview;
        m_captions[i] = caption;
    }

    m_upDown = new UpDown(Qt::Horizontal, this);
    m_upDown->setObjectName("UpDown1");
    m_upDown->setToolTip(QString::fromUtf16(sitetexts::ScrollTip));
    m_upDown->setRange(0, gallerylayout::ScrollMaximum);
    m_upDown->setSingleStep(gallerylayout::ScrollStep);
    placeTwips(m_upDown, gallerylayout::UpDown);
    connect(m_upDown, &UpDown::valueChanged, this, &TemplateGallery::scrollTo);

    auto *upDownLabel = new QLabel(QString::fromUtf16(sitetexts::ScrollLabel), this);
    upDownLabel->setObjectName("LbV");
    upDownLabel->setFont(skinFont(8.25, true));
    upDownLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(upDownLabel, gallerylayout::UpDownLabel);
}

void TemplateGallery::reset()
{
    // Rewinding first moves the strip back through scrollTo if it was scrolled.
    m_upDown->setValue(0);
    TestNewTemp();
    chooseTab(0);
}

void TemplateGallery::TestNewTemp()
{
    const auto visible = templatecatalog::visibleTabs(m_paths);
    for (int c = 0; c < templatecatalog::Collections; ++c) {
        if (visible[c]) {
            m_tabs[c]->setVisible(true);
            m_tabLabels[c]->setVisible(true);
        }
    }
}

void TemplateGallery::LoadTemplate(int collection)
{
    for (int i = 0; i < Count; ++i) {
        const templatecatalog::Slot slot = templatecatalog::slot(m_paths, collection, i);
        QLabel *caption = m_captions[i];
        caption->setText(displayText(slot.caption));
        // Captions from files are bold on the tint; replacements are regular and transparent.
        caption->setFont(skinFont(8.25, !slot.plainCaption));
        caption->setAutoFillBackground(!slot.plainCaption);
        m_previews[i]->showPicture(slot.previewPath);
    }
}

void TemplateGallery::chooseTab(int collection)
{
    // Every tab gets the plain face first, so only the chosen one shows TAB.bmp.
    for (PictureButton *tab : m_tabs)
        tab->setFace("TAB_E.bmp");
    m_tabs[collection]->setFace("TAB.bmp");
    m_collection = collection;
    LoadTemplate(collection);
}

void TemplateGallery::chooseTabByLabel(int collection)
{
    m_upDown->setValue(0);
    chooseTab(collection);
}

void TemplateGallery::scrollTo(int upDownValue)
{
    // Only x changes; stripLeft turns the up-down value into the strip's left edge.
    m_strip->move(twips::toPx(gallerylayout::stripLeft(upDownValue)), m_strip->y());
}

bool TemplateGallery::eventFilter(QObject *watched, QEvent *event)
{
    // The mouse wheel over the previews steps the strip like the up-down control.
    if (watched == m_viewport && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        // Turning the wheel toward the user (negative delta) steps up; turning it away steps down.
        if (delta < 0)
            m_upDown->stepUp();
        else if (delta > 0)
            m_upDown->stepDown();
        // Every wheel event over the viewport is consumed, zero delta included, so none reaches
        // the parent.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
