/*
 * Paints the border colour and a rounded black frame, fetching the theme on each paint so that a
 * changed theme shows at the next one.
 */
#include "ui/calendar/CalendarContainer.h"

#include <QPaintEvent>
#include <QPainter>
#include "ui/calendar/CalendarThemeManager.h"

CalendarContainer::CalendarContainer(QWidget *parent) : QWidget(parent) {}

void CalendarContainer::paintEvent(QPaintEvent *event)
{
    // The current set at each drawing.
    const auto theme = CalendarThemeManager::getThemeManager();
    QPainter p(this);
    if (theme->borderColor())
        p.fillRect(event->rect(), *theme->borderColor());
    QPen pen(Qt::black);
    pen.setWidthF(1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    // The half-pixel inset keeps the 1-wide line inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
