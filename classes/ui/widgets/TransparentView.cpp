/*
 * Fills the inset area on each repaint, or paints nothing when there is no theme colour.
 */
#include "ui/widgets/TransparentView.h"

#include <QPainter>

#include "appearance/ColorDataBases.h"

TransparentView::TransparentView(QWidget *parent)
    : QWidget(parent)
{
}

void TransparentView::paintEvent(QPaintEvent *)
{
    const OptionalColor color = ColorDataBases::colorTheme();
    if (!color)
        return;
    QPainter painter(this);
    // A 20 by 20 view is filled 19 by 18.
    painter.fillRect(QRectF(0, 1, width() - 1, height() - 2), *color);
}
