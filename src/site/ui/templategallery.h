#pragma once

#include "app/sitepaths.h"
#include "site/templatecatalog.h"

#include <QFrame>
#include <array>

class ButtonLabel;
class PictureButton;
class QLabel;
class UpDown;

// The lower half of the page chooser: the collection tabs, a strip of sixteen
// template previews with their captions scrolled inside a viewport, and the
// up-down control that scrolls it. Pressing a preview chooses that template.
class TemplateGallery : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Count = templatecatalog::TemplatesPerCollection;

    explicit TemplateGallery(const SitePaths &paths, QWidget *parent = nullptr);

    // A new chooser's gallery: collection 0 chosen, strip at its start, the tabs
    // of the existing collections shown and collection 0 filled in.
    void reset();

    // Shows the tabs of the collections that exist; tabs are never hidden again.
    void TestNewTemp();
    // Fills the sixteen previews and captions from collection c.
    void LoadTemplate(int collection);

    // A tab picture pressed: faces, chosen collection, fill. The strip stays.
    void chooseTab(int collection);
    // A tab label pressed: the strip goes back to its start first.
    void chooseTabByLabel(int collection);

    int collection() const { return m_collection; }

    PictureButton *tab(int c) const { return m_tabs[c]; }
    ButtonLabel *tabLabel(int c) const { return m_tabLabels[c]; }
    PictureButton *preview(int i) const { return m_previews[i]; }
    QLabel *caption(int i) const { return m_captions[i]; }
    UpDown *upDown() const { return m_upDown; }
    QWidget *strip() const { return m_strip; }
    QWidget *viewport() const { return m_viewport; }

signals:
    void templateChosen(int collection, int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scrollTo(int upDownValue);

    SitePaths m_paths;
    int m_collection = 0;
    std::array<PictureButton *, templatecatalog::Collections> m_tabs{};
    std::array<ButtonLabel *, templatecatalog::Collections> m_tabLabels{};
    std::array<PictureButton *, Count> m_previews{};
    std::array<QLabel *, Count> m_captions{};
    QWidget *m_viewport;
    QWidget *m_strip;
    UpDown *m_upDown;
};
