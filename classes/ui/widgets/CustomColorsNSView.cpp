/*
 * Paints a fill, a frame and four edge lines in that order, each behind its own switch, so a later
 * part covers an earlier one where they meet. The public fields are read only during painting.
 * Changing one does not repaint, so the caller must call update() afterwards.
 */
#include "ui/widgets/CustomColorsNSView.h"

#include <QPainter>

CustomColorsNSView::CustomColorsNSView(QWidget *parent)
    : QWidget(parent)
{
}

void CustomColorsNSView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF r = rect();
    double lineWidth = defaultStrokeWidth;
    if (enabledFillColor)
        painter.fillRect(r, fillColor);
    if (enabledRectStrokeColor) {
        // The pen is centred on the widget's edge and the outer half is clipped: a width of 4
        // shows 2 points.
        painter.setPen(QPen(rectStrokeColor, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        lineWidth = 1.0; // the edge lines after a frame are one point wide
    }
    // Lines run along the edges, half of their width inside the view.
    const auto line = [&](bool enabled, const QColor &color, QPointF from, QPointF to) {
        if (!enabled)
            return;
        painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    };
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    line(enabledLeftStrokeColor, leftStrokeColor, {x, y}, {x, y + h});
    line(enabledRightStrokeColor, rightStrokeColor, {x + w, y}, {x + w, y + h});
    line(enabledBottomStrokeColor, bottomStrokeColor, {x, y + h}, {x + w, y + h});
    line(enabledTopStrokeColor, topStrokeColor, {x, y}, {x + w, y});
}
