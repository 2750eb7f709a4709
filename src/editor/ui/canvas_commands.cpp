/*
 * Undo commands for canvas objects. A move command puts the object at its end or start place
 * through Canvas::applyMove. A show command hides or shows an element or the guestbook. On
 * deletion, hiding reads the element's picture copy into memory and removes the file; undo writes
 * it back before showing and selecting the object.
 */
#include "editor/ui/canvas_commands.h"

#include "editor/canvastexts.h"

#include <QFile>
#include <QSaveFile>

CanvasMoveCommand::CanvasMoveCommand(Canvas &canvas, CanvasSelection object, QPointF from, QPointF to,
                                     bool storePositions)
    : QUndoCommand(QString::fromUtf16(canvastexts::MoveStep)), m_canvas(canvas), m_object(object), m_from(from),
      m_to(to), m_storePositions(storePositions)
{ }

void CanvasMoveCommand::redo()
{
    m_canvas.applyMove(m_object, m_to, m_storePositions);
}

void CanvasMoveCommand::undo()
{
    m_canvas.applyMove(m_object, m_from, m_storePositions);
}

CanvasShowCommand::CanvasShowCommand(Canvas &canvas, CanvasSelection object, Kind kind)
    : QUndoCommand(QString::fromUtf16(kind == Kind::Add ? canvastexts::AddStep : canvastexts::DeleteStep)),
      m_canvas(canvas), m_object(object), m_kind(kind)
{ }

void CanvasShowCommand::redo()
{
    // QUndoStack::push calls redo once at once; m_firstRedo marks that call so an addition is not
    // shown a second time.
    const bool first = m_firstRedo;
    m_firstRedo = false;
    if (m_kind == Kind::Delete) {
        hide();
    } else if (!first) {  // the addition itself made the element visible
        show();
    }
}

void CanvasShowCommand::undo()
{
    if (m_kind == Kind::Delete)
        show();
    else
        hide();
}

QString CanvasShowCommand::pictureCopy() const
{
    if (m_object.kind != CanvasSelection::Kind::Element)
        return {};
    const QString prefix = picturePrefix(m_object.element.kind);
    if (prefix.isEmpty())
        return {};
    const PageDocument &page = m_canvas.page();
    // For example, index 3 on page 2 gives the web path, then the prefix, then "3.2".
    return page.webPath() + prefix + QString::number(m_object.element.index) + u'.' + QString::number(page.page());
}

void CanvasShowCommand::hide()
{
    m_canvas.setObjectVisible(m_object, false);
    if (m_kind == Kind::Delete) {
        const QString copy = pictureCopy();
        QFile file(copy);
        // The bytes are kept only when the file exists and opens; otherwise m_hadCopy stays false
        // and undo writes nothing back.
        m_hadCopy = !copy.isEmpty() && file.exists() && file.open(QIODevice::ReadOnly);
        if (m_hadCopy) {
            m_copy = file.readAll();
            file.close();
            file.remove();
        }
    }
    // The marker goes to the menu frame, and the tool window follows it rather
    // than keep offering the panel of an element that is gone.
    if (m_canvas.selection() == m_object)
        m_canvas.selectMenuFrame();
}

void CanvasShowCommand::show()
{
    if (m_kind == Kind::Delete && m_hadCopy) {
        QSaveFile file(pictureCopy());
        // QSaveFile replaces the file only on commit, so a short write leaves no partial copy
        // behind.
        if (file.open(QIODevice::WriteOnly) && file.write(m_copy) == m_copy.size())
            file.commit();
    }
    m_canvas.setObjectVisible(m_object, true);
    if (m_object.kind == CanvasSelection::Kind::Guestbook)
        m_canvas.selectGuestbook();
    else
        m_canvas.selectElement(m_object.element);
}
