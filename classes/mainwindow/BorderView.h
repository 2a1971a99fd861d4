#pragma once
// One resize edge of a screen frame: a strip 2 points thick along its side
// is drawn in its colour; dragging it resizes the frame by that side.
#include "mainwindow/FrameHandleView.h"

class BorderView : public FrameHandleView
{
    Q_OBJECT
public:
    enum : int { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    explicit BorderView(int borderType, QWidget *parent = nullptr);

    int borderType() const { return m_borderType; }
    void setBorderType(int type);
    // The arrow, unless the edge is enabled and not covered; then the
    // left-right cursor (left, right) or the up-down cursor (top, bottom).
    QCursor getBorderCursor() const;

protected:
    QCursor currentCursor() override { return getBorderCursor(); }
    void dragged(QMouseEvent *event) override;
    void released() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderType;
};
