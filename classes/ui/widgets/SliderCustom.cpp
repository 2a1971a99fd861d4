/*
 * Fills the area to be repainted with white, then lets QSlider paint over it.
 */
#include "ui/widgets/SliderCustom.h"

#include <QPaintEvent>
#include <QPainter>

SliderCustom::SliderCustom(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

void SliderCustom::paintEvent(QPaintEvent *e)
{
    {
        // The inner block ends this painter before the base class paints on the same widget.
        QPainter painter(this);
        painter.fillRect(e->rect(), Qt::white);
    }
    QSlider::paintEvent(e);
}
