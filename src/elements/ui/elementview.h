#pragma once

#include "elements/elementbase.h"
#include "elements/elementkind.h"

#include <QFrame>

class Asker;
class FileChooser;
class QLabel;

// What the element views ask the user through.
struct ViewServices
{
    Asker &asker;
    FileChooser &files;
};

// The canvas view of one element instance. It shows the model (place, size,
// visibility and its parts, copied from the model's part geometry) whenever
// the model reports a change, and turns what the user does on it into calls
// on the model.
class ElementView : public QFrame
{
    Q_OBJECT

public:
    ElementView(ElementBase &model, ElementRef ref, ViewServices services, QWidget *parent);

    ElementRef ref() const { return m_ref; }
    ElementBase &model() const { return m_model; }

    // Shows the model again: place and size on the page, visibility, parts.
    void refresh();

signals:
    // The user pressed the element or one of its parts, or a part took the
    // keyboard focus: the canvas selects it.
    void activated();
    // A picture was loaded through the picture dialog.
    void pictureChosen();

protected:
    // Copies the model's parts onto the widgets.
    virtual void showParts() = 0;
    // A watched part, or the element's own surface (`this`), was
    // double-clicked; true when the view acted on it.
    virtual bool partDoubleClicked(QWidget *part)
    {
        Q_UNUSED(part);
        return false;
    }

    // The hint on a picture element without a picture: centred, wrapped and
    // small enough to be read whole on its placeholder.
    QLabel *makePictureHint(const QString &text);
    // The picture file the user chose did not load: says why.
    void refusePicture(const QString &path);

    // Makes presses and focus on a part select the element.
    void watch(QWidget *part);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    ViewServices m_services;

private:
    ElementBase &m_model;
    ElementRef m_ref;
    bool m_refreshing = false;
};

// A part's rectangle in pixels: parts measured in twips (the text window's)
// or in pixels (all other elements).
QRect partRectFromTwips(const PartState &part);
QRect partRectFromPixels(const PartState &part);
// Sets a part's geometry and visibility.
void placePart(QWidget *widget, const QRect &rect, bool visible);
// Background and text colours of a part from platform colour values.
void colourPart(QWidget *widget, quint32 background, quint32 text);
// Sets a widget's text without moving its cursor when it already shows it.
void showText(class QLineEdit *edit, const QString &text);
// The text of a box with CR LF line ends, as the models keep it.
QString crlfText(const QString &text);
