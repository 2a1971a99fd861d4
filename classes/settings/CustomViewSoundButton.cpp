/*
 * Draws one of three pixmaps from a latched on state and a few transient marks, and turns a press
 * and release into a call of the handler. The setters record a change and schedule a repaint. The
 * paint pass itself drops a temporary mark that no longer applies, so painting changes state as
 * well as showing it.
 */
#include "settings/CustomViewSoundButton.h"

#include <QMouseEvent>
#include <QPainter>

CustomViewSoundButton::CustomViewSoundButton(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize CustomViewSoundButton::sizeHint() const
{
    // Measured in device-independent units: an 80 by 80 pixmap with a pixel ratio of 2 asks for 40
    // by 40.
    return m_offImage.isNull() ? QSize(40, 40) : m_offImage.deviceIndependentSize().toSize();
}

void CustomViewSoundButton::setOnImage(const QPixmap &on, const QPixmap &off, const QPixmap &highlight)
{
    m_onImage = on;
    m_offImage = off;
    m_highlightImage = highlight;
    // The size hint comes from the off image, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void CustomViewSoundButton::setOn(bool on)
{
    if (m_isON == on)
        return;
    m_isON = on;
    update();
}

void CustomViewSoundButton::setOnTemporary(bool on)
{
    if (m_isOnTemporary == on)
        return;
    m_isOnTemporary = on;
    update();
}

void CustomViewSoundButton::setOffTemporary(bool off)
{
    if (m_isOffTemporary == off)
        return;
    m_isOffTemporary = off;
    update();
}

void CustomViewSoundButton::disableHighLight(bool disable)
{
    if (m_isDisableHighLight == disable)
        return;
    m_isDisableHighLight = disable;
    update();
}

void CustomViewSoundButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_isON) {
        painter.drawPixmap(0, 0, m_onImage);
        m_isOnTemporary = false;
    } else {
        painter.drawPixmap(0, 0, m_offImage);
        m_isOffTemporary = false;
    }
    if (m_isOnTemporary)
        painter.drawPixmap(0, 0, m_onImage);
    if (m_isOffTemporary)
        painter.drawPixmap(0, 0, m_offImage);
    if (m_isHighLight)
        painter.drawPixmap(0, 0, m_highlightImage);
}

void CustomViewSoundButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Disabling the highlight stops only the highlight: the release still reaches the handler.
    if (m_isON || m_isDisableHighLight)
        return;
    m_isHighLight = true;
    update();
}

void CustomViewSoundButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isON)
        update();
}

void CustomViewSoundButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_isON)
        return;
    // Cleared before the handler runs and also for a release outside the button, which calls
    // nothing.
    m_isHighLight = false;
    if (mouseInView(event->position().toPoint()) && m_handler)
        m_handler(this);
    update();
}
