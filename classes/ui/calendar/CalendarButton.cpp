/*
 * Draws one arrow button and calls its selector on a left-button release. The setters store a
 * value and ask for a repaint only when it changes; press and release do the same through
 * m_mouseStatus, which is 0 while pressed and 2 otherwise. Painting turns button type, state and
 * size into a theme image name, and draws the arrow itself when that image can't be loaded.
 */
#include "ui/calendar/CalendarButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ThemeUtils.h"

// The theme manager is fetched once here and kept, and both painting paths read from it.
CalendarButton::CalendarButton(int buttonType, QWidget *parent)
    : QWidget(parent), m_buttonType(buttonType), m_theme(CalendarThemeManager::getThemeManager())
{
}

void CalendarButton::setButtonType(int type)
{
    if (type == m_buttonType)
        return;
    m_buttonType = type;
    update();
}

// Sets this class's own flag, which starts out false, and not the enabled state of QWidget. Mouse
// events therefore still arrive at a disabled button, and mouseReleaseEvent has to test the flag
// itself.
void CalendarButton::setIsEnabled(bool enabled)
{
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    update();
}

void CalendarButton::setCalendarType(int type)
{
    if (type == m_calendarType)
        return;
    m_calendarType = type;
    update();
}

QString CalendarButton::imageName() const
{
    const CalendarThemeManager &t = *m_theme;
    const bool small = m_calendarType == 1;
    // 2 is disabled, 1 pressed and 0 normal; disabled wins over pressed. For example, an enabled,
    // pressed button of type 3 with calendar type 1 gives nextYearImageClick().
    const int state = !m_isEnabled ? 2 : (m_mouseStatus == 0 ? 1 : 0);
    switch (m_buttonType) {
    case 1:
        if (small)
            return state == 2 ? t.previousYearImageDisable() : state == 1 ? t.previousYearImageClick() : t.previousYearImage();
        return state == 2 ? t.previousYearImageDisableDefault()
                          : state == 1 ? t.previousYearImageClickDefault() : t.previousYearImageDefault();
    case 2:
        if (small)
            return state == 2 ? t.previousMonthImageDisable() : state == 1 ? t.previousMonthImageClick() : t.previousMonthImage();
        return state == 2 ? t.previousMonthImageDisableDefault()
                          : state == 1 ? t.previousMonthImageClickDefault() : t.previousMonthImageDefault();
    case 3:
        if (small)
            return state == 2 ? t.nextYearImageDisable() : state == 1 ? t.nextYearImageClick() : t.nextYearImage();
        return state == 2 ? t.nextYearImageDisableDefault()
                          : state == 1 ? t.nextYearImageClickDefault() : t.nextYearImageDefault();
    // Type 4 and any unknown type count as next month.
    default:
        if (small)
            return state == 2 ? t.nextMonthImageDisable() : state == 1 ? t.nextMonthImageClick() : t.nextMonthImage();
        return state == 2 ? t.nextMonthImageDisableDefault()
                          : state == 1 ? t.nextMonthImageClickDefault() : t.nextMonthImageDefault();
    }
}

void CalendarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap image = bundleImageNamed(imageName());
    if (!image.isNull()) {
        // Source mode replaces the pixels below, alpha included, instead of blending, and the
        // image is stretched to the widget's size.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QRectF(rect()), image, QRectF(image.rect()));
        return;
    }
    // Without the image resource a plain drawn arrow keeps the button usable:
    // one triangle for a month, two for a year.
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = m_theme->todayForegroundColor().value_or(QColor(Qt::black));
    if (!m_isEnabled)
        colour.setAlphaF(0.35);
    else if (m_mouseStatus == 0)
        colour = colour.darker(140);
    const bool back = m_buttonType == 1 || m_buttonType == 2;
    const bool year = m_buttonType == 1 || m_buttonType == 3;
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const int count = year ? 2 : 1;
    // At a widget width of 24 the inner width is 20: a year gets two triangles 10 wide, side by
    // side from x 2 and 12, a month one triangle 12.5 wide, centred from x 5.75.
    const double w = r.width() / (year ? 2.0 : 1.6);
    for (int i = 0; i < count; ++i) {
        const double x0 = year ? r.left() + i * w : r.center().x() - w / 2;
        QPainterPath path;
        if (back) {
            path.moveTo(x0 + w, r.top());
            path.lineTo(x0, r.center().y());
            path.lineTo(x0 + w, r.bottom());
        } else {
            path.moveTo(x0, r.top());
            path.lineTo(x0 + w, r.center().y());
            path.lineTo(x0, r.bottom());
        }
        path.closeSubpath();
        p.fillPath(path, colour);
    }
}

// A disabled button records the press too, but its look stays the same because the disabled state
// takes precedence.
void CalendarButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseStatus = 0;
    update();
}

void CalendarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseStatus = 2;
    update();
    // Called last, after the pressed state is cleared, so the selector finds the button at rest
    // and can change its type or flag.
    if (m_isEnabled && m_selector)
        m_selector(this);
}
