/*
 * Paints a frame's edge strip, picks its cursor and passes a drag on to the delegate with the
 * edge's number, so the frame knows which side to resize. A change of border type renews both
 * cursor and picture.
 */
#include "mainwindow/BorderView.h"

#include <QPainter>
#include <QPaintEvent>
#include "mainwindow/ChildMovableViewDelegate.h"

namespace {
constexpr int kStrip = 2;
}

BorderView::BorderView(int borderType, QWidget *parent)
    : FrameHandleView(parent),
      m_borderType(borderType)
{
    refreshCursor();
}

void BorderView::setBorderType(int type)
{
    m_borderType = type;
    refreshCursor();
    update();
}

QCursor BorderView::getBorderCursor() const
{
    if (!enabled() || isHiddenAtCursor())
        return QCursor(Qt::ArrowCursor);
    return QCursor(m_borderType == Left || m_borderType == Right ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void BorderView::dragged(QMouseEvent *event) { delegate()->resizeByBorder(m_borderType, event); }

void BorderView::released() { delegate()->finishResizeBorder(); }

void BorderView::paintEvent(QPaintEvent *event)
{
    if (!borderColor().isValid())
        return;
    const QRect r = rect();
    QRect strip;
    switch (m_borderType) {
    case Top: strip = QRect(r.x(), r.y(), r.width(), kStrip); break;
    case Left: strip = QRect(r.x(), r.y(), kStrip, r.height()); break;
    // QRect::right() is the last column inside, hence the + 1: in a view 10 wide the strip starts
    // at 9 + 1 - 2 = 8 and covers columns 8 and 9.
    case Right: strip = QRect(r.right() + 1 - kStrip, r.y(), kStrip, r.height()); break;
    case Bottom: strip = QRect(r.x(), r.bottom() + 1 - kStrip, r.width(), kStrip); break;
    default: return;
    }
    QPainter painter(this);
    painter.fillRect(strip.intersected(event->rect()), borderColor());
}
