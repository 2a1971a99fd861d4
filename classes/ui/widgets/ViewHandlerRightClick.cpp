/*
 * Passes right clicks on at the press, not the release, after the base class has handled the
 * event.
 */
#include "ui/widgets/ViewHandlerRightClick.h"

#include <QMouseEvent>

ViewHandlerRightClick::ViewHandlerRightClick(QWidget *parent)
    : QWidget(parent)
{
}

void ViewHandlerRightClick::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    if (e->button() == Qt::RightButton && m_delegate)
        m_delegate->rightClickOnView(this, e);
}
