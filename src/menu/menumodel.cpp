/*
 * Handles the menu's per-page items. It finds the current page's link and button, keeps the
 * control order in step when items are added or removed, and switches the current page between a
 * text link and a picture button. Each change ends with the changed signal, and the host is asked
 * to confirm a removal and to rearrange its panels.
 */
#include "menu/menumodel.h"

#include "app/platformcolor.h"
#include "elements/imaging.h"
#include "menu/menutexts.h"

#include <QFileInfo>

void TextLink::setFont(const MenuFont &f)
{
    FontName = f.name;
    FontBold = f.bold;
    FontItalic = f.italic;
    FontSize = f.size;
}

MenuModel::MenuModel(SitePaths paths, MenuHost &host, QObject *parent)
    : QObject(parent), m_paths(std::move(paths)), m_host(host)
{
    buttonSwitch.caption = QString::fromUtf16(menutexts::UseButtons);
}

TextLink *MenuModel::currentLink()
{
    auto it = LbLinks.find(CurPage);
    // The pointer points into LbLinks, so it is only good while the map is not changed.
    return it == LbLinks.end() ? nullptr : &*it;
}

ButtonLink *MenuModel::currentButton()
{
    auto it = BtnLinks.find(CurPage);
    return it == BtnLinks.end() ? nullptr : &*it;
}

void MenuModel::addControl(MenuControl::Kind kind, int index)
{
    m_order.append({kind, index});
}

void MenuModel::removeControl(MenuControl::Kind kind, int index)
{
    // removeAll drops every matching entry; a control that is not listed leaves the order as it
    // was.
    m_order.removeAll(MenuControl{kind, index});
}

void MenuModel::RemovePage(int n)
{
    LbLinks.remove(n);
    removeControl(MenuControl::Link, n);
    BtnLinks.remove(n);
    removeControl(MenuControl::Button, n);
    emit changed();
}

bool MenuModel::TestBut() const
{
    return BtnLinks.contains(CurPage);
}

void MenuModel::GrafButON()
{
    if (ButtonsMode) {
        buttonSwitch.visible = false;
        // Only a page without a button gets one copied from the pattern.
        if (!TestBut()) {
            ButtonLink button = buttonPattern;
            button.Visible = false;  // shown once a picture is chosen
            BtnLinks.insert(CurPage, button);
            addControl(MenuControl::Button, CurPage);
        }
    } else {
        if (ButtonAdded || ButtonLoaded) {
            // A refusal leaves the button, the flags and the switch caption as they were; changed
            // is still emitted so the views redraw the switch.
            if (!m_host.confirmButtonRemoval()) {
                emit changed();
                return;
            }
            BtnLinks.remove(CurPage);
            removeControl(MenuControl::Button, CurPage);
            ButtonAdded = false;
            ButtonLoaded = false;
            buttonSwitch.caption = QString::fromUtf16(menutexts::UseButtons);
        }
        if (TextLink *link = currentLink())
            link->Visible = true;
        // A button switched on but never given a picture goes away with the switch.
        if (TestBut() && currentButton()->picture.isNull()) {
            BtnLinks.remove(CurPage);
            removeControl(MenuControl::Button, CurPage);
            ButtonLoaded = false;
        }
    }
    m_host.showSelectionPanels();
    emit changed();
}

QString MenuModel::BtAdd(const QString &fileName, const ButtonPanelValues &panel)
{
    // Only a file of the button pictures folder can be chosen.
    const QString path = m_paths.buttons() + '/' + QFileInfo(fileName).fileName();
    if (!imaging::loadStill(path))
        return QString::fromUtf16(menutexts::CannotLoadButton).arg(path);
    if (!TestBut()) {
        BtnLinks.insert(CurPage, buttonPattern);
        addControl(MenuControl::Button, CurPage);
    }
    ButtonPicturePath = path;
    currentButton()->Visible = true;
    ButtonAdded = true;
    if (TextLink *link = currentLink())
        link->Visible = false;
    // The switch is visible, carries the remove caption and is not pressed.
    buttonSwitch = {true, QString::fromUtf16(menutexts::RemoveButton), false};
    m_host.showButtonTools();
    QString error = MnuResize(panel);
    // The caption is drawn only when resizing succeeded; either message is returned after changed
    // is emitted.
    if (error.isEmpty())
        error = InsertText();
    emit changed();
    return error;
}

void MenuModel::pageNameChanged(const QString &text)
{
    pageNameBox = text;
    if (ButtonAdded) {
        InsertText();
    } else {
        LinkResize();
        // The frame follows the name's lines at once, as the published page's
        // menu does, so a long name is not cut off on the canvas.
        MaxMenu();
    }
}
