#pragma once

#include "editor/ui/canvas.h"

#include <QByteArray>
#include <QUndoCommand>

// A canvas object moved from one place to another (a drop, a move below the
// menu, an arrow key). Redo and undo put it at its place as a drop does.
class CanvasMoveCommand : public QUndoCommand
{
public:
    CanvasMoveCommand(Canvas &canvas, CanvasSelection object, QPointF from, QPointF to, bool storePositions);

    void redo() override;
    void undo() override;

private:
    Canvas &m_canvas;
    CanvasSelection m_object;
    QPointF m_from, m_to;
    bool m_storePositions;
};

// An element or the guestbook appeared (added) or disappeared (deleted). A
// deletion removes the picture copy of the element from the web folder and
// writes it back on undo.
class CanvasShowCommand : public QUndoCommand
{
public:
    enum class Kind { Add, Delete };

    CanvasShowCommand(Canvas &canvas, CanvasSelection object, Kind kind);

    void redo() override;
    void undo() override;

private:
    void show();
    void hide();
    QString pictureCopy() const;

    Canvas &m_canvas;
    CanvasSelection m_object;
    Kind m_kind;
    bool m_firstRedo = true;
    bool m_hadCopy = false;
    QByteArray m_copy;
};
