#include "mainwindow/HoverButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

HoverButton::HoverButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void HoverButton::setImage(const QPixmap &image)
{
    m_image = image;
    update();
}

QSize HoverButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {qMax(56, metrics.horizontalAdvance(text()) + 8), 34 + metrics.height() + 4};
}

void HoverButton::changeLook()
{
    if (m_lookHandler)
        m_lookHandler(this, m_mouseInMode);
    update();
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // A disabled button shows no rollover.
    if (!isEnabled())
        return;
    m_mouseInMode = 2;
    if (!m_isHovering) {
        m_isHovering = true;
        changeLook();
    }
}

void HoverButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_isHovering = false;
    m_isClicking = false;
    m_mouseInMode = 1;
    changeLook();
}

void HoverButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Disabled under the pointer: back to the normal look at once.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_mouseInMode != 1) {
        m_isHovering = false;
        m_isClicking = false;
        m_mouseInMode = 1;
        changeLook();
    }
}

void HoverButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_clickCount = 1;
    m_mouseInMode = 3;
    if (!m_isClicking) {
        m_isClicking = true;
        changeLook();
    }
}

void HoverButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
    m_clickCount = 2;
}

void HoverButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_mouseInMode = 1;
    m_isClicking = false;
    m_isHovering = false;
    changeLook();
    if (!rect().contains(event->position().toPoint()))
        return;
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (m_clickCount >= 2 && !(m_lastClick.isValid() && m_lastClick.elapsed() <= interval))
        return;
    m_lastClick.start();
    emit action(this);
    emit clicked();
}

QFont HoverButton::titleFont() const
{
    // A title wider than the button is drawn smaller until it fits.
    QFont titleFont = font();
    if (titleFont.pixelSize() > 0)
        while (titleFont.pixelSize() > 8 && QFontMetrics(titleFont).horizontalAdvance(text()) > width() - 2)
            titleFont.setPixelSize(titleFont.pixelSize() - 1);
    return titleFont;
}

void HoverButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A button whose window cannot be opened is its image and title faded.
    if (!isEnabled())
        painter.setOpacity(0.4);
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    const QRect imageArea(0, 2, width(), height() - textHeight - 4);
    if (!m_image.isNull()) {
        const QSize size = m_image.size().scaled(imageArea.size(), Qt::KeepAspectRatio);
        const QRect target(imageArea.center().x() - size.width() / 2, imageArea.center().y() - size.height() / 2,
                           size.width(), size.height());
        painter.drawPixmap(target, m_image);
    }
    painter.setFont(titleFont());
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.drawText(QRect(0, height() - textHeight - 2, width(), textHeight), Qt::AlignCenter, text());
}
