/*
 * Draws an arrow from a theme image chosen by m_mouseStatus, or a painted triangle when that image
 * does not load. The press and release handlers only change the status, request a repaint and pass
 * the event to the base class. The theme object is fetched once, at construction, but its image
 * names and colours are read at each paint.
 */
#include "ui/widgets/CustomPopUpButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ThemeUtils.h"

CustomPopUpButton::CustomPopUpButton(QWidget *parent)
    : QWidget(parent), m_theme(CalendarThemeManager::getThemeManager())
{
}

QString CustomPopUpButton::imageName() const
{
    return m_mouseStatus != 0 ? m_theme->popImage() : m_theme->popImageClick();
}

void CustomPopUpButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF bounds(rect());
    const QPixmap image = bundleImageNamed(imageName());
    if (!image.isNull()) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setOpacity(1.0);
        p.drawPixmap(bounds, image, QRectF(image.rect()));
    } else {
        // Without the image resource: a drawn down arrow, shaded while pressed.
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = m_theme->dayForegroundColor().value_or(QColor(Qt::black));
        if (m_mouseStatus == 0) {
            QColor shade = colour;
            shade.setAlphaF(0.25);
            p.fillRect(bounds, shade);
        }
        const QPointF c = bounds.center();
        // In a view of 20 by 30, w is 9, giving a triangle 9 wide and 4.5 high around the centre.
        const double w = std::min(bounds.width(), bounds.height()) * 0.45;
        QPainterPath path;
        path.moveTo(c.x() - w / 2, c.y() - w / 4);
        path.lineTo(c.x() + w / 2, c.y() - w / 4);
        path.lineTo(c.x(), c.y() + w / 4);
        path.closeSubpath();
        p.fillPath(path, colour);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (m_theme->borderColor()) {
        p.setPen(*m_theme->borderColor());
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's right and bottom, hence the
        // shrinking by 1 to stay inside the view.
        p.drawRect(bounds.adjusted(0, 0, -1, -1));
    }
}

void CustomPopUpButton::mousePressEvent(QMouseEvent *event)
{
    m_mouseStatus = 0;
    update();
    QWidget::mousePressEvent(event);
}

void CustomPopUpButton::mouseUp()
{
    // May be called twice for one press, by the release and by the owner; the second call does
    // nothing.
    if (m_mouseStatus == 2)
        return;
    m_mouseStatus = 2;
    update();
}

void CustomPopUpButton::mouseReleaseEvent(QMouseEvent *event)
{
    mouseUp();
    QWidget::mouseReleaseEvent(event);
}
