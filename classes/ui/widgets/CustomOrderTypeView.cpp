/*
 * Draws one tab as a single filled path and turns a left press into a delegate call.
 * mousePressEvent hands the press to mouseDown, which drops it for a selected or disabled tab; the
 * selected flag itself changes only through setIsSelected, which also repaints. paintEvent flips
 * the painter before building the path, so its y values count upward from the bottom edge.
 */
#include "ui/widgets/CustomOrderTypeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include "ui/widgets/OrderTypeViewDelegate.h"

namespace {

// A corner from the point before it to the point after it, both control
// points at the corner itself.
void cornerTo(QPainterPath &path, const QPointF &corner, const QPointF &end)
{
    // Starts at the path's current point, so the caller must first draw the line up to the
    // corner's beginning. The curve runs closer to the corner than a circular arc: with a radius
    // of 17.6 its middle is 2.2 in from each side.
    path.cubicTo(corner, corner, end);
}

// Drawing in the tab's own coordinates, y growing upward from the bottom edge.
void flipVertically(QPainter &painter, double height)
{
    // The order matters: in a tab 40 high, y 0 lands on 40 and y 40 on 0. Scaling first would put
    // the drawing outside the widget.
    painter.translate(0, height);
    painter.scale(1, -1);
}

} // namespace

CustomOrderTypeView::CustomOrderTypeView(QWidget *parent)
    : QWidget(parent), m_borderColor(QColor::fromRgbF(0.817647f, 0.817647f, 0.817647f, 1.0f))
{
}

void CustomOrderTypeView::setIsSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

void CustomOrderTypeView::setIsDisableView(bool disabled)
{
    // No repaint, because paintEvent does not read this flag.
    m_isDisableView = disabled;
}

void CustomOrderTypeView::mouseDown()
{
    if (m_isSelected || m_isDisableView)
        return;
    if (m_delegate)
        m_delegate->selectAtOrderTypeView(this);
}

void CustomOrderTypeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        mouseDown();
    // Every press is accepted, even one that was ignored, so none travels on to the parent widget.
    event->accept();
}

QPointF CustomOrderTypeView::translateFromPoint(const QPointF &point, const QPointF &center, double angle) const
{
    // Shifts the centre to the origin, rotates and shifts back: (2, 1) about (1, 1) by a quarter
    // turn gives about (1, 2).
    const double c = double(std::cos(float(angle)));
    const double s = double(std::sin(float(angle)));
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    return QPointF(dx * c - dy * s + center.x(), dy * c + dx * s + center.y());
}

void CustomOrderTypeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    flipVertically(painter, height());
    const double r = kCornerRadius;
    const QRectF b(0, 0, width(), height());
    QPainterPath path;
    if (!m_isSelected) {
        const QRectF rr(b.x(), b.y(), b.width(), b.height() - 5);
        path.moveTo(rr.left(), rr.top());
        path.lineTo(rr.left(), rr.bottom() - r);
        cornerTo(path, QPointF(rr.left(), rr.bottom()), QPointF(rr.left() + r, rr.bottom()));
        path.lineTo(rr.right() - r, rr.bottom());
        cornerTo(path, QPointF(rr.right(), rr.bottom()), QPointF(rr.right(), rr.bottom() - r));
        path.lineTo(rr.right(), rr.top());
    } else {
        // QRectF's top() is the smallest y: the bottom edge here.
        const QRectF o = b;
        const QRectF i(b.x() + 2, b.y(), b.width() - 4, b.height() - 5);
        // Up and over the inner contour from left to right, then back along the outer one. The
        // fill therefore covers only the band between them, 2 points wide at the sides and 5 at
        // the top, and leaves the middle and the bottom open.
        path.moveTo(o.left(), o.top());
        path.lineTo(i.left(), i.top());
        path.lineTo(i.left(), i.bottom() - r);
        cornerTo(path, QPointF(i.left(), i.bottom()), QPointF(i.left() + r, i.bottom()));
        path.lineTo(i.right() - r, i.bottom());
        cornerTo(path, QPointF(i.right(), i.bottom()), QPointF(i.right(), i.bottom() - r));
        path.lineTo(i.right(), i.top());
        path.lineTo(o.right(), o.top());
        path.lineTo(o.right(), o.bottom() - r);
        cornerTo(path, QPointF(o.right(), o.bottom()), QPointF(o.right() - r, o.bottom()));
        path.lineTo(o.left() + r, o.bottom());
        cornerTo(path, QPointF(o.left(), o.bottom()), QPointF(o.left(), o.bottom() - r));
        path.lineTo(o.left(), o.top());
    }
    path.closeSubpath();
    painter.fillPath(path, m_borderColor);
}
