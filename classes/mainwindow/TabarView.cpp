/*
 * Turns left-button input on the title bar into delegate calls and paints the background pixmap. A
 * press sets m_isMouseDown, which lets moves through to letMoving; the release clears it, calls
 * finishMoving and then, after a double click, doubleClick.
 */
#include "mainwindow/TabarView.h"

#include <QMouseEvent>
#include <QPainter>
#include "mainwindow/ChildMovableViewDelegate.h"

TabarView::TabarView(QWidget *parent)
    : QWidget(parent)
{
}

void TabarView::setBackgroundImage(const QPixmap &image)
{
    m_background = image;
    update();
}

void TabarView::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void TabarView::mousePressEvent(QMouseEvent *event)
{
    // Accepted before the button test, so presses of other buttons do not pass on to the parent
    // widget either.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (m_delegate)
        m_delegate->onMouseDown(event);
    m_isMouseDown = true;
}

void TabarView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: the release acts on it.
    if (event->button() == Qt::LeftButton)
        m_secondClick = true;
    mousePressEvent(event);
}

void TabarView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_isMouseDown && m_delegate)
        m_delegate->letMoving(event);
}

void TabarView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Copied before the reset: isMouseDown() is already false while the delegate handles the
    // release.
    const bool secondClick = m_secondClick;
    m_isMouseDown = false;
    m_secondClick = false;
    if (!m_delegate)
        return;
    m_delegate->finishMoving();
    if (secondClick)
        m_delegate->doubleClick(event);
}
