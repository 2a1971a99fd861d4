#pragma once
// What the resize edges and corners of a screen frame share: the delegate
// they report to, whether they resize, their colour, and whether the pointer
// is over another view (another frame covering them), in which case they
// show the arrow rather than a resize cursor. A press always reaches the
// frame (onMouseDown); drags and the release only while enabled. GUI thread.
#include <QColor>
#include <QCursor>
#include <QWidget>

class ChildMovableViewDelegate;

class FrameHandleView : public QWidget
{
    Q_OBJECT
public:
    explicit FrameHandleView(QWidget *parent = nullptr);

    ChildMovableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChildMovableViewDelegate *delegate) { m_delegate = delegate; }
    // The view resizes its frame (not QWidget's enabled state: a disabled
    // edge still tells the frame of a press).
    bool enabled() const { return m_enabled; }
    void setResizeEnabled(bool enabled);
    QColor borderColor() const { return m_borderColor; }
    // Keeps the colour and redraws.
    void setColor(const QColor &color);
    // true while the pointer is over another view; true until the pointer
    // first moves over the view.
    bool isHiddenAtCursor() const { return m_isHiddenAtCursor; }
    // Tests the point (global coordinates) against the window's views: the
    // flag becomes true when another view is hit there. The cursor follows.
    void updateHiddenAtCursor(const QPoint &globalPos);

protected:
    // The cursor the view shows now.
    virtual QCursor currentCursor() = 0;
    // Drag and release of an enabled view (the subclass tells the frame).
    virtual void dragged(QMouseEvent *event) = 0;
    virtual void released() = 0;
    void refreshCursor();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    ChildMovableViewDelegate *m_delegate = nullptr;
    bool m_enabled = true;
    bool m_isHiddenAtCursor = true;
    bool m_pressed = false;
    QColor m_borderColor;
};
