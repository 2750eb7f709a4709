/*
 * Builds the standard controls of the panels: each helper creates a Qt control with its fixed
 * UTF-16 caption, names it when a name is given, and places it by a twips rectangle through
 * placed. dress gives a panel the tool window's background colour, the skin font and a fixed pixel
 * size converted from twips.
 */
#include "panels/ui/panelparts.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/widgets.h"
#include "panels/toolwindowlayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace panelparts {

namespace {

template <class Control>
Control *placed(Control *control, const char *name, const QRect &twips)
{
    // A null name leaves the object name unset, as used for plain captions.
    if (name)
        control->setObjectName(QString::fromLatin1(name));
    placeTwips(control, twips);
    return control;
}

}  // namespace

void dress(QWidget *panel, QSize sizeTwips)
{
    setBackground(panel, platformcolor::toQColor(toolwindowlayout::BackColor));
    panel->setFont(skinFont(8.25));
    // A fixed size, so a panel keeps its designed twips size and does not stretch with the tool
    // window.
    panel->setFixedSize(twips::toPx(sizeTwips));
}

QGroupBox *frame(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent)
{
    // frame is the only helper that accepts a null caption, giving a group box without a title.
    return placed(new QGroupBox(caption ? QString::fromUtf16(caption) : QString(), parent), name, twips);
}

QRadioButton *option(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent)
{
    return placed(new QRadioButton(QString::fromUtf16(caption), parent), name, twips);
}

QCheckBox *checkBox(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent)
{
    return placed(new QCheckBox(QString::fromUtf16(caption), parent), name, twips);
}

QLabel *label(const char *name, const char16_t *text, const QRect &twips, QWidget *parent)
{
    return placed(new QLabel(QString::fromUtf16(text), parent), name, twips);
}

}  // namespace panelparts
