/*
 * Paints a fraction as a filled strip and turns mouse positions into fractions for the handler. A
 * press and a move take the same path through updatePercent, which leaves the painted fraction
 * alone.
 */
#include "settings/CustomViewSoundRemainBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

CustomViewSoundRemainBar::CustomViewSoundRemainBar(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(8);
}

void CustomViewSoundRemainBar::setPercent(double percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

void CustomViewSoundRemainBar::setFGColor(const QColor &foreground, const QColor &background)
{
    m_foregroundColor = foreground;
    m_backgroundColor = background;
    update();
}

double CustomViewSoundRemainBar::fractionAt(double x) const
{
    if (width() <= 0)
        return 0;
    // A drag can leave the bar: at a width of 260, x = -5 gives 0, 130 gives 0.5 and 300 gives 1.
    return std::clamp(x / width(), 0.0, 1.0);
}

void CustomViewSoundRemainBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backgroundColor.isValid())
        painter.fillRect(rect(), m_backgroundColor);
    // The limit applies only to the drawing: a percent of 1.3 fills the bar, while percent() still
    // returns 1.3.
    if (m_foregroundColor.isValid())
        painter.fillRect(QRectF(0, 0, std::clamp(m_percent, 0.0, 1.0) * width(), height()), m_foregroundColor);
}

void CustomViewSoundRemainBar::updatePercent(QMouseEvent *event)
{
    event->accept();
    if (!m_isEnableScrollBar)
        return;
    if (m_handler)
        m_handler(fractionAt(event->position().x()));
}

void CustomViewSoundRemainBar::mousePressEvent(QMouseEvent *event)
{
    updatePercent(event);
}

void CustomViewSoundRemainBar::mouseMoveEvent(QMouseEvent *event)
{
    updatePercent(event);
}
