#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// Building blocks of the element and banner panels: controls named as the
// panel designs name them, with their fixed texts, placed in twips.
namespace panelparts {

// A fixed text of the panels as a QString.
inline QString text(const char16_t *fixedText)
{
    return QString::fromUtf16(fixedText);
}

// The panel's own look: the tool window's background colour, the skin font
// and its size in twips.
void dress(QWidget *panel, QSize sizeTwips);

// A frame (group box) with its caption, which may be empty.
QGroupBox *frame(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent);
QRadioButton *option(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent);
QCheckBox *checkBox(const char *name, const char16_t *caption, const QRect &twips, QWidget *parent);
QLabel *label(const char *name, const char16_t *text, const QRect &twips, QWidget *parent);

}  // namespace panelparts
