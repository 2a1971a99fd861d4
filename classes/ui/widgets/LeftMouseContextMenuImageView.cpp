/*
 * Accepts each mouse press, with or without a menu, and pops a set menu up at the pointer's screen
 * position.
 */
#include "ui/widgets/LeftMouseContextMenuImageView.h"

#include <QMenu>
#include <QMouseEvent>

LeftMouseContextMenuImageView::LeftMouseContextMenuImageView(QWidget *parent)
    : QLabel(parent)
{
}

void LeftMouseContextMenuImageView::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (m_menu)
        m_menu->popup(e->globalPosition().toPoint());
}
