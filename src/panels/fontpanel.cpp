/*
 * Keeps the font panel's state twice, as properties (F_*) and as control values (m_*). setFont
 * writes only the properties; ReLoad pushes them into the controls through the same handlers that
 * user clicks run. Every handler ends in changeStep, which copies the list row into F_name and
 * F_namI and raises WFontChange.
 */
#include "panels/fontpanel.h"

#include "elements/fonts.h"
#include "panels/paneltexts.h"

FontPanel::FontPanel(QObject *parent)
    : QObject(parent), F_name(fonts::names().at(StartFont)), m_sizeLabel(sizeLabelFor(StartSize))
{ }

QString FontPanel::sizeLabelFor(int size)
{
    // Size 10 gives the caption, a line break and "100 %".
    return QString::fromUtf16(paneltexts::FontSizeCaption) + '\n' + QString::number(size * 10) + QStringLiteral(" %");
}

void FontPanel::setFont(const PanelFont &font)
{
    F_namI = font.namI;
    F_size = font.size;
    F_bold = font.bold;
    F_italic = font.italic;
}

void FontPanel::ReLoad()
{
    // A list position past the end of the name list selects the last row, and a negative one
    // selects row 0.
    const int row = qBound(0, int(F_namI), int(fonts::names().size()) - 1);
    if (row != m_listRow)
        listClicked(row);
    if (qBound(MinSize, int(F_size), MaxSize) != m_spinner)
        spinnerChanged(F_size);
    m_sizeLabel = sizeLabelFor(m_spinner);
    if (F_bold != m_boldBox)
        boldClicked(F_bold);
    if (F_italic != m_italicBox)
        italicClicked(F_italic);
}

void FontPanel::listClicked(int row)
{
    if (row < 0 || row >= fonts::names().size())
        return;
    m_listRow = row;
    changeStep();
}

void FontPanel::spinnerChanged(int value)
{
    m_spinner = qBound(MinSize, value, MaxSize);
    F_size = qint16(m_spinner);
    m_sizeLabel = sizeLabelFor(m_spinner);
    changeStep();
}

void FontPanel::boldClicked(bool ticked)
{
    m_boldBox = ticked;
    F_bold = ticked;
    changeStep();
}

void FontPanel::italicClicked(bool ticked)
{
    m_italicBox = ticked;
    F_italic = ticked;
    changeStep();
}

void FontPanel::changeStep()
{
    F_name = fonts::names().at(m_listRow);
    F_namI = qint16(m_listRow);
    emit WFontChange();
}
