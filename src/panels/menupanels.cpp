/*
 * ButtonPanel lists the button pictures in a folder and spins the button's size and shift.
 * LinkPanel spins the text link's place and width and copies each accepted spinner value into its
 * pLink_ field. Every spinner handler raises its signal only when moveTo reports a move.
 */
#include "panels/menupanels.h"

#include <QDir>
#include <QImageReader>

void ButtonPanel::start(const QString &buttonsFolder)
{
    // start resets the background colour and hides the spinner groups before it fills the list.
    ButBackColor = BackColor;
    Bt_Folder = buttonsFolder;
    Bt_ChgON(false);
    Bt_Load(Bt_Folder);
}

QString ButtonPanel::Bt_Load(const QString &folder)
{
    m_entries.clear();
    Bt_Exists = false;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        // Only names ending in lower-case "gif" count, so "A.GIF" is skipped; the files are taken
        // in name order.
        if (!name.endsWith(QLatin1String("gif"), Qt::CaseSensitive))
            continue;
        QImageReader reader(dir.filePath(name));
        const QImage picture = reader.read();
        if (picture.isNull())
            return name;
        // Entries are numbered as they are appended, so the third picture gets "3" even when other
        // files came before it.
        m_entries.append({QString::number(m_entries.size() + 1), name, picture});
        Bt_Exists = true;
    }
    return {};
}

void ButtonPanel::pictureChosen(int entry)
{
    if (entry < 0 || entry >= m_entries.size())
        return;
    Bt_Picture = m_entries.at(entry).key;
    emit pictureChanged();
}

void ButtonPanel::heightChanged(int value)
{
    if (height.moveTo(value))
        emit sizeChanged();
}

void ButtonPanel::widthChanged(int value)
{
    if (width.moveTo(value))
        emit sizeChanged();
}

void ButtonPanel::leftChanged(int value)
{
    if (left.moveTo(value))
        emit shiftChanged();
}

void ButtonPanel::topChanged(int value)
{
    if (top.moveTo(value))
        emit shiftChanged();
}

void LinkPanel::SetNewValue()
{
    // Values are clamped to 1..maximum first, so a pLink_Sz of 0 becomes 1 before the spinner sees
    // it. Each of the three moves may raise pLinkChng, so up to three signals follow.
    pLink_Left = qBound(1, pLink_Left, left.maximum);
    pLink_Top = qBound(1, pLink_Top, top.maximum);
    pLink_Sz = qBound(1, pLink_Sz, size.maximum);
    leftChanged(pLink_Left);
    topChanged(pLink_Top);
    sizeChanged(pLink_Sz);
}

void LinkPanel::leftChanged(int value)
{
    if (!left.moveTo(value))
        return;
    pLink_Left = left.value;
    emit pLinkChng();
}

void LinkPanel::topChanged(int value)
{
    if (!top.moveTo(value))
        return;
    pLink_Top = top.value;
    emit pLinkChng();
}

void LinkPanel::sizeChanged(int value)
{
    if (!size.moveTo(value))
        return;
    pLink_Sz = size.value;
    emit pLinkChng();
}
