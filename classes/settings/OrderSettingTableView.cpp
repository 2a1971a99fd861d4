/*
 * Lets the table handle a press first, then runs the action if its target still exists.
 */
#include "settings/OrderSettingTableView.h"

#include <QMouseEvent>

OrderSettingTableView::OrderSettingTableView(QWidget *parent)
    : QTableView(parent)
{
}

void OrderSettingTableView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    if (m_target && m_mouseDownAction)
        m_mouseDownAction(event);
}
