/*
 * Strokes a thin outline along the widget's bounds, asking for the theme colour at each paint so
 * that a repaint is enough to pick up a new one.
 */
#include "ui/widgets/ContainerViewBackGround.h"

#include <QPainter>
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

ContainerViewBackGround::ContainerViewBackGround(QWidget *parent)
    : QWidget(parent)
{
}

void ContainerViewBackGround::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void ContainerViewBackGround::paintEvent(QPaintEvent *)
{
    if (!m_enabled)
        return;
    const OptionalColor colour = ColorDataBases::colorBorderAndLine();
    if (!colour)
        return;
    QPainter painter(this);
    painter.setPen(QPen(*colour, 1.0));
    // Without a brush the inside of the frame is left unfilled.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixelAlignedRect(QRectF(rect())));
}
