/*
 * Paints the pull-down arrow and turns a left click or the space key into a call of the selector.
 * A press sets m_mouseStatus to 0 and release() sets it back to 2; imageName() and the drawn
 * fallback take the pressed look from that value. Mouse and key meet in release(), which checks
 * the enabled state, while Tab and focus changes go to the delegate when one is set.
 */
#include "ui/calendar/CalendarPopButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/theme/ThemeUtils.h"

CalendarPopButton::CalendarPopButton(QWidget *parent)
    : QWidget(parent), m_theme(CalendarThemeManager::getThemeManager())
{
    setFocusPolicy(Qt::StrongFocus);
}

void CalendarPopButton::setIsEnabled(bool enabled)
{
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    update();
}

QString CalendarPopButton::imageName() const
{
    // The disabled image is tested first because mousePressEvent() sets the pressed status on a
    // disabled button too.
    if (!m_isEnabled)
        return m_theme->popImageDisable();
    return m_mouseStatus == 0 ? m_theme->popImageClick() : m_theme->popImage();
}

void CalendarPopButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPixmap image = bundleImageNamed(imageName());
    if (!image.isNull()) {
        p.drawPixmap(inner, image, QRectF(image.rect()));
    } else {
        // Without the image resource: a plain drawn down arrow.
        p.setRenderHint(QPainter::Antialiasing);
        QColor colour = m_theme->dayForegroundColor().value_or(QColor(Qt::black));
        if (!m_isEnabled)
            colour.setAlphaF(0.35);
        if (m_mouseStatus == 0) {
            QColor shade = colour;
            shade.setAlphaF(0.2);
            p.fillRect(inner, shade);
        }
        const QPointF c = inner.center();
        // A 22 x 22 button has an inner area of 20 x 20, so the arrow is 9 wide and 4.5 high.
        const double w = std::min(inner.width(), inner.height()) * 0.45;
        QPainterPath path;
        path.moveTo(c.x() - w / 2, c.y() - w / 4);
        path.lineTo(c.x() + w / 2, c.y() - w / 4);
        path.lineTo(c.x(), c.y() + w / 4);
        path.closeSubpath();
        p.fillPath(path, colour);
    }
    if (m_theme->borderColor()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(*m_theme->borderColor());
        p.setBrush(Qt::NoBrush);
        // One pixel less on the right and bottom, or the pen would put those two edges outside the
        // widget.
        p.drawRect(QRectF(rect()).adjusted(0, 0, -1, -1));
    }
}

void CalendarPopButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseStatus = 0;
    update();
}

void CalendarPopButton::release()
{
    // The status goes back first, so a repaint during the selector shows the button up. The button
    // must still exist when the selector returns, since update() follows.
    m_mouseStatus = 2;
    if (m_isEnabled && m_selector)
        m_selector(this);
    update();
}

void CalendarPopButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    release();
}

bool CalendarPopButton::event(QEvent *event)
{
    // Tab and Shift-Tab are taken before the focus chain sees them.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)) {
            if (m_delegate)
                m_delegate->nextTab(this);
            // The key counts as handled even without a delegate, so the focus then stays here.
            return true;
        }
        // Shift-Tab can arrive as Key_Backtab or as Key_Tab with the shift modifier.
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) {
            if (m_delegate)
                m_delegate->backTab(this);
            return true;
        }
        if (key->key() == Qt::Key_Space && key->text() == QLatin1String(" ")) {
            if (m_isEnabled)
                release();
            return true;
        }
    }
    return QWidget::event(event);
}

void CalendarPopButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_delegate)
        m_delegate->becomeFocus(this);
}

void CalendarPopButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_delegate)
        m_delegate->resignFocus(this);
}
