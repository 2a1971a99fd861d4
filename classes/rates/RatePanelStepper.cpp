#include "rates/RatePanelStepper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "rates/RatePanelGeometry.h"
#include "ui/ColorDataBases.h"
#include "ui/RatePanelThemeManager.h"
#include "ui/ThemeUtils.h"

RatePanelStepper::RatePanelStepper(QWidget *parent)
    : QWidget(parent)
{
}

void RatePanelStepper::setDoubleValue(double value)
{
    m_value = std::clamp(value, m_min, m_max);
}

void RatePanelStepper::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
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
        if (!isEnabled())
            m_mousePressed = None;
        update();
    }
    QWidget::changeEvent(event);
}

namespace {

// The theme's image, or a plain triangle when the bundle has none.
void drawHalf(QPainter &painter, const QRectF &half, const QString &imageName, bool up, const QColor &ink)
{
    const QPixmap image = imageName.isEmpty() ? QPixmap() : bundleImageNamed(imageName);
    if (!image.isNull()) {
        const QSizeF size = image.deviceIndependentSize();
        const QPointF origin(half.x() + 1 + (half.width() - 2 - size.width()) * 0.5,
                             half.y() + 1 + (half.height() - 2 - size.height()) * 0.5);
        painter.drawPixmap(origin, image);
        return;
    }
    const QRectF r = half.adjusted(half.width() * 0.28, half.height() * 0.3, -half.width() * 0.28,
                                   -half.height() * 0.3);
    QPolygonF arrow;
    if (up)
        arrow << QPointF(r.center().x(), r.top()) << r.bottomLeft() << r.bottomRight();
    else
        arrow << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
}

} // namespace

void RatePanelStepper::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const RatePanelThemeManager> theme = RatePanelThemeManager::getThemeManager();
    const bool enabled = isEnabled();
    const QString up = !enabled ? theme->upStepperDisabled()
                       : m_mousePressed == Up ? theme->upStepperClicked()
                                              : theme->upStepper();
    const QString down = !enabled ? theme->downStepperDisabled()
                         : m_mousePressed == Down ? theme->downStepperClicked()
                                                  : theme->downStepper();
    const QColor background = ratepanel::colorOr(
        enabled ? ColorDataBases::ratePanelTextFieldBackground() : ColorDataBases::ratePanelTextFieldBackgroundDisable(),
        QColor(255, 255, 255));
    const QColor border = ratepanel::colorOr(
        enabled ? ColorDataBases::ratePanelBorderComponent() : ColorDataBases::ratePanelBorderComponentDisable(),
        QColor(128, 128, 128));
    const QColor ink = ratepanel::colorOr(ColorDataBases::ratePanelTextFieldForground(), QColor(0, 0, 0));

    QPainter painter(this);
    const QRectF r = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.fillRect(r, background);
    painter.setPen(QPen(border, 0.5));
    painter.drawRect(r);
    const QRectF upHalf(r.x(), r.y(), r.width(), r.height() * 0.5);
    const QRectF downHalf(r.x(), r.y() + r.height() * 0.5, r.width(), r.height() - r.height() * 0.5);
    painter.drawRect(upHalf);
    painter.drawRect(downHalf);
    drawHalf(painter, upHalf, up, true, m_mousePressed == Up ? border : ink);
    drawHalf(painter, downHalf, down, false, m_mousePressed == Down ? border : ink);
}
