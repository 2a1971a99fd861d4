#include "session/LoginProgressView.h"

#include <QMouseEvent>
#include <QPainter>

LoginProgressView::LoginProgressView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LoginProgressView::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void LoginProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

void LoginProgressView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LoginProgressView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void LoginProgressView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
