/*
 * Paints a bevelled box from the colours that changeFillColor stores before it asks for a repaint.
 * The fill goes first and stops one unit short of each edge, leaving a rim for the lines.
 */
#include "ui/widgets/MyBevelView.h"

#include <QPainter>

MyBevelView::MyBevelView(QWidget *parent)
    : QWidget(parent)
{
}

void MyBevelView::changeFillColor(const QColor &fill, const QColor &highLight, const QColor &shadow,
                                  const std::optional<QColor> &outer)
{
    m_fill = fill;
    m_color1 = highLight;
    m_color2 = shadow;
    m_color3 = outer;
    update();
}

void MyBevelView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bounds = rect();
    painter.fillRect(bounds.adjusted(1, 1, -1, -1), m_fill);
    painter.setBrush(Qt::NoBrush);
    if (m_color3) {
        painter.setPen(QPen(*m_color3, 1));
        painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Widget coordinates grow downwards: the bottom edge is maxY here.
    const QRectF r = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    // The half-unit inset centres a pen of width 1 on the outermost pixels: a width of 10 gives
    // lines at 0.5 and 9.5.
    painter.setPen(QPen(m_color2, 1));
    painter.drawPolyline(QPolygonF({r.bottomLeft(), r.bottomRight(), r.topRight()}));
    // Drawn after the shadow, so the highlight takes the two corners they share, bottom left and
    // top right.
    painter.setPen(QPen(m_color1, 1));
    painter.drawPolyline(QPolygonF({r.bottomLeft(), r.topLeft(), r.topRight()}));
}
