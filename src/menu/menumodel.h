#pragma once

#include "app/sitepaths.h"
#include "menu/menulists.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// The site's navigation menu as the editor holds it while a page is open: the
// frame with one item per page (a text link, or a picture button with the page
// name drawn on it), the per-page lists, and the state of the current page's
// item. Measures are twips; colours are platform colour values.
//
// How the page document drives it:
//   opening page p:   LoadMenu(p) before the page file is read; the page file's
//                     "Menu" record then sets Frame1.Left, Frame1.Top and
//                     Frame1.BackColor (the menu colour text stays in AppState).
//   page-name box:    pageNameChanged(text) on every change; the box shows
//                     pageNameBox afterwards (runs of blanks are collapsed).
//   saving:           the save refuses while ButtonsMode is on, no picture was
//                     chosen in the button panel and ButtonLoaded is off; after
//                     the page file: MaxMenu(), SaveMenu(); after the page's HTML:
//                     InsertMenuAfterSave() (html/menusplice.h).
//   removing page n:  LoadMenu(n), RemovePage(n), SaveMenu().
// The editor's control order of the menu items is kept here (controlOrder()),
// since only the menu creates and removes them.

struct MenuFont
{
    QString name = QStringLiteral("MS Sans Serif");
    bool bold = false;
    bool italic = false;
    float size = 8.25f;
};

// The frame `Frame1` on the canvas that holds the items.
struct MenuFrame
{
    float Left = 360;
    float Top = 420;
    float Width = 1455;  // MaxMenu computes it from the items
    float Height = 705;
    quint32 BackColor = 0xCDFAFF;  // LemonChiffon
    MenuFont Font;
    quint32 ForeColor = 0x80000012;  // button text
};

// A text link `LbLinks(n)`. The Caption holds the name's lines joined by CR LF.
struct TextLink
{
    bool Visible = false;
    quint32 BackColor = 0x80000018;  // tooltip background, the colour of a new frame
    quint32 ForeColor = 0;
    bool FontBold = false;
    bool FontItalic = false;
    QString FontName = QStringLiteral("MS Sans Serif");
    float FontSize = 8.25f;
    float Left = 250;
    float Top = 0;
    float Width = 1500;
    float Height = 195;
    QString Tag = QStringLiteral("8");  // position of the font in the font list, as text
    QString Caption;
    qint16 Charset = 204;

    MenuFont font() const { return {FontName, FontBold, FontItalic, FontSize}; }
    void setFont(const MenuFont &f);
};

// A picture button `BtnLinks(n)`; its picture is 8 bits per pixel.
struct ButtonLink
{
    bool Visible = false;
    qint32 Appearance = 0;   // flat
    qint32 BorderStyle = 0;  // no border
    float Height = 255;
    float Left = 180;
    float Top = 120;
    float Width = 855;
    QImage picture;
};

// One menu control in the editor's control order (creation order).
struct MenuControl
{
    enum Kind { Link, Button };
    Kind kind;
    int index;
    bool operator==(const MenuControl &) const = default;
};

// The tool window's use-buttons switch as the menu operations leave it.
struct ButtonSwitch
{
    bool visible = true;
    QString caption;       // "Использовать кнопки" or "Удалить кнопку"
    bool pressed = false;  // the pressed picture is shown
};

// The button panel's size and shift values, in twips.
struct ButtonPanelValues
{
    int height = 400;
    int width = 1200;
    int left = 200;
    int top = 200;
};

// What the menu needs from the windows around it. The tool window implements
// it; core code and tests answer directly.
class MenuHost
{
public:
    virtual ~MenuHost() = default;
    // " Вы действительно хотите убрать графическую кнопку ?" with Yes and No.
    virtual bool confirmButtonRemoval() = 0;
    // The tool window arranges its panels for the selected object again.
    virtual void showSelectionPanels() = 0;
    // A button picture was chosen: the button panel shows its size and shift
    // groups; the font panel (top 3300, its heading 3000), the palette and the
    // page-name box are shown; the panel heading reads "Регулировки кнопки".
    virtual void showButtonTools() = 0;
};

// The menu host of code without windows: it agrees to every question and
// shows nothing.
struct QuietMenuHost : MenuHost
{
    bool confirmButtonRemoval() override { return true; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
};

class MenuModel : public QObject
{
    Q_OBJECT

public:
    MenuModel(SitePaths paths, MenuHost &host, QObject *parent = nullptr);

    // ---- State -------------------------------------------------------------

    MenuFrame Frame1;
    QMap<int, TextLink> LbLinks;     // by page number
    QMap<int, ButtonLink> BtnLinks;  // by page number
    MenuLists lists;                 // MenuLinkWidth, MenuLinkHtml, MenuPageName

    // The editor's hidden patterns (index 0): new items copy the link pattern,
    // and the button pattern keeps the frame at least 1135 twips wide.
    TextLink linkPattern;
    ButtonLink buttonPattern;

    int CurPage = 0;            // the page open in the editor, set by LoadMenu
    bool ButtonsMode = false;   // the use-buttons switch is on for the current page
    bool ButtonAdded = false;   // a button was added to the current page since it opened
    bool ButtonLoaded = false;  // the current page's button came from the menu file
    QString ButtonPicturePath;  // the picture last loaded into the current page's button
    int NewButtonTop = 0;       // the Top offered to a new button of the current page

    // The tool window's page-name box: the current page's name being edited.
    QString pageNameBox;
    ButtonSwitch buttonSwitch;

    // What InsertText draws with: the font panel's font and the colour last
    // chosen for the menu in the palette.
    MenuFont buttonCaptionFont{QStringLiteral("Arial"), false, false, 10};
    quint32 buttonCaptionColor = 0;

    // Menu controls in the order they were created (loaded from the menu file,
    // then created since). The menu file and the menu markup follow it.
    const QList<MenuControl> &controlOrder() const { return m_order; }

    TextLink *currentLink();
    ButtonLink *currentButton();

    // ---- Menu file ---------------------------------------------------------

    // Reads the menu file when page `currentPage` opens and builds the menu:
    // the items of all pages, and the current page's item (created for a page
    // new to the menu; the first page of a new site gets link 1). A damaged
    // file keeps what was read; the result is then the message saying so,
    // otherwise empty.
    QString LoadMenu(int currentPage);
    // LoadMenu without reading the file: the items of `site`, a menu read
    // before and kept in memory (the site build keeps one for all its pages),
    // then the current page's item opened as LoadMenu opens it.
    QString LoadMenu(int currentPage, const MenuModel &site);
    // Takes over the items and the frame size of `saved`, a page's menu after
    // its save, so that a menu kept in memory follows every page saved from it.
    void takeItems(const MenuModel &saved);

    // Writes the menu file, and each button's picture as WF/Btn.<n> (8-bit GIF).
    // Every file is replaced whole; on a failure the result names the file and
    // the menu file keeps its old content. Empty on success. A menu file that
    // LoadMenu read damaged is not written: the result says so.
    QString SaveMenu();
    // The message SaveMenu would refuse with, empty when it may write.
    QString saveRefusal() const;

    // Removes the items of page n (its text link and its button).
    void RemovePage(int n);

    // ---- The current page's item -------------------------------------------

    // A button control with the current page's number exists.
    bool TestBut() const;

    // Applies the use-buttons switch after the tool window flipped ButtonsMode.
    void GrafButON();

    // A picture `fileName` of the Buttons folder was chosen in the button panel:
    // the button shows it, sized and placed from the panel, with the page name
    // drawn on it. Empty on success, else the message.
    QString BtAdd(const QString &fileName, const ButtonPanelValues &panel);

    // The page-name box changed: the button's caption is redrawn while a button
    // was added, otherwise the text link is rebuilt and the frame sized to it.
    void pageNameChanged(const QString &text);

    // ---- Layout ------------------------------------------------------------

    // Rebuilds the current page's text link from the page-name box: the name
    // broken into lines that fit the link width (blanks collapsed first), the
    // link's caption, its HTML text and its size.
    void LinkResize();

    // Sizes the frame around every button (the pattern included) and every
    // visible text link.
    void MaxMenu();

    // Sizes and places the current page's button from the button panel and
    // reduces its picture to 8 bits. Empty on success, else the message.
    QString MnuResize(const ButtonPanelValues &panel);

    // Draws the page name onto the current page's button picture in
    // buttonCaptionFont and buttonCaptionColor. Empty on success, else the message.
    QString InsertText();

signals:
    // The menu changed; the views show it again.
    void changed();

private:
    QString loadButtonPicture(ButtonLink &button, QSize size);
    void addControl(MenuControl::Kind kind, int index);
    void removeControl(MenuControl::Kind kind, int index);
    void startNewPageItem(int highestLink);
    void startFirstPage();
    void openExistingItem();
    void startLoading(int currentPage);
    QString openCurrentItem(QString damage);

    friend class MenuFileReader;

    SitePaths m_paths;
    MenuHost &m_host;
    QList<MenuControl> m_order;
    bool m_readDamaged = false;  // LoadMenu met damage: the file is kept as it is
};

// Whether the text of a menu file is whole as SaveMenu writes it: it holds a
// record, its last line ends in a line end, and no record separator stands
// last. An empty file, one cut short, or one that is not UTF-16 is not
// whole.
bool menuFileWhole(const QString &text);

// A page file (TLS/UsFrm<n>) of a page that is not among `listed`, or empty:
// the menu file lost that page's record (cut at the end of a record).
QString unlistedPageFile(const SitePaths &paths, const QSet<int> &listed);
