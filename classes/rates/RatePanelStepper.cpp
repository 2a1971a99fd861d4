/*
 * Holds a value within a range and moves it by one for a left press in its upper or lower half,
 * while ArrowStepper does the drawing. The action runs from mousePressEvent alone, so an owner may
 * call setDoubleValue or setRange inside it without a loop.
 */
#include "rates/RatePanelStepper.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/widgets/ArrowStepper.h"

RatePanelStepper::RatePanelStepper(QWidget *parent)
    : QWidget(parent)
{
}

void RatePanelStepper::setDoubleValue(double value)
{
    // std::clamp needs m_min <= m_max. No redraw follows, since the value itself is not painted.
    m_value = std::clamp(value, m_min, m_max);
}

void RatePanelStepper::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
    // Pulls the value into the new limits: 8 becomes 5 for a range of 0 to 5.
    setDoubleValue(m_value);
}

void RatePanelStepper::setStepperEnabled(bool enabled)
{
    if (enabled != isEnabled())
        update();
    setEnabled(enabled);
}

RatePanelStepper::Pressed RatePanelStepper::halfAt(const QPointF &point) const
{
    if (!rect().contains(point.toPoint()))
        return None;
    // The down half is the lower one on the screen.
    return point.y() >= height() * 0.5 ? Down : Up;
}

void RatePanelStepper::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Pressed half = halfAt(event->position());
    if (half != m_mousePressed) {
        m_mousePressed = half;
        update();
    }
    if (half == None)
        return;
    const double before = m_value;
    setDoubleValue(m_value + (half == Up ? 1 : -1));
    // At a limit the half still shows pressed, but the action is not called.
    if (m_value != before && m_action)
        m_action();
    event->accept();
}

void RatePanelStepper::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && m_mousePressed != None) {
        m_mousePressed = None;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void RatePanelStepper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no mouse release, so the half would otherwise stay pressed.
        if (!isEnabled())
            m_mousePressed = None;
        update();
    }
    QWidget::changeEvent(event);
}

void RatePanelStepper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ArrowStepper::paintArrows(painter, rect(), isEnabled(), ArrowStepper::Pressed(m_mousePressed));
}
