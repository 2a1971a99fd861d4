#pragma once
// One resize corner of a screen frame: an L 2 points thick along its two
// sides is drawn in its colour; dragging it resizes the frame by both sides.
// Its cursor shows the directions the corner can still go (cursorType).
#include "mainwindow/FrameHandleView.h"

class CornerView : public FrameHandleView
{
    Q_OBJECT
public:
    enum : int { UpperLeft = 0, LowerLeft = 1, UpperRight = 2, LowerRight = 3 };
    // Cursor types: 0 up-left and down-right, 1 up-right and down-left,
    // 2 up-right only, 3 up-left only, 4 down-right only, 5 down-left only.
    enum : int { NWSE = 0, NESW = 1, NE = 2, NW = 3, SE = 4, SW = 5 };

    explicit CornerView(int cornerType, QWidget *parent = nullptr);

    int cornerType() const { return m_cornerType; }
    void setCornerType(int type);
    int cursorType() const { return m_cursorType; }
    // Keeps a new type only when it differs, then makes the cursor again.
    void setCursorType(int type);
    // The arrow when disabled or covered, else the cursor of the type; kept
    // as the last cursor made.
    QCursor makeCursor();
    QCursor getCursor() const { return m_cursor; }
    // The name of the cursor image of a type ("NWSEResizeCursor", ...).
    static QString cursorImageName(int cursorType);
    // The cursor of a type, made from its image with the hot spot at (8, 8).
    static QCursor cursorForType(int cursorType);

protected:
    QCursor currentCursor() override { return makeCursor(); }
    void dragged(QMouseEvent *event) override;
    void released() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerType;
    int m_cursorType = NWSE;
    QCursor m_cursor;
};
