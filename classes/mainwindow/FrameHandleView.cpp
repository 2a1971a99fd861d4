/*
 * Turns raw mouse events on a frame's edge or corner into a press, drags and a release for its
 * frame, and keeps the cursor in step. A left press sets the pressed state that later moves and
 * the release depend on; moves without it only test what lies under the pointer.
 */
#include "mainwindow/FrameHandleView.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include "mainwindow/ChildMovableViewDelegate.h"

FrameHandleView::FrameHandleView(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void FrameHandleView::setResizeEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshCursor();
}

void FrameHandleView::setColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void FrameHandleView::updateHiddenAtCursor(const QPoint &globalPos)
{
    // Asks the whole window, so a frame lying over this view is found; no child at the point
    // counts as hidden too.
    QWidget *top = window();
    const QWidget *hit = top->childAt(top->mapFromGlobal(globalPos));
    m_isHiddenAtCursor = hit != this;
    refreshCursor();
}

void FrameHandleView::refreshCursor() { setCursor(currentCursor()); }

void FrameHandleView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    if (m_delegate)
        m_delegate->onMouseDown(event);
}

void FrameHandleView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_pressed && (event->buttons() & Qt::LeftButton)) {
        if (m_enabled && m_delegate)
            dragged(event);
        // Also reached when disabled: a held drag never changes the hidden flag.
        return;
    }
    updateHiddenAtCursor(event->globalPosition().toPoint());
}

void FrameHandleView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (m_enabled && m_delegate)
        released();
}

void FrameHandleView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    updateHiddenAtCursor(event->globalPosition().toPoint());
}
